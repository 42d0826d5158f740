-- Placeholder: the real content of this script arrives with the content issues.
QuestImmortalWarrior4 = Quest:New({ })

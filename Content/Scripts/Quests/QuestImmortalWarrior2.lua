-- Placeholder: the real content of this script arrives with the content issues.
QuestImmortalWarrior2 = Quest:New({ })

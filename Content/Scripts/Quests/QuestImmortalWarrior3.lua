-- Placeholder: the real content of this script arrives with the content issues.
QuestImmortalWarrior3 = Quest:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
QuestImmortalWarrior1 = Quest:New({ })

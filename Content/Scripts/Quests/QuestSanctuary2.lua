-- Placeholder: the real content of this script arrives with the content issues.
QuestSanctuary2 = Quest:New({ })

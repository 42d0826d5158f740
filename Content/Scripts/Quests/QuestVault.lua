-- Placeholder: the real content of this script arrives with the content issues.
QuestVault = Quest:New({ })

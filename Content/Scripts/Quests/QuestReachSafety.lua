-- Placeholder: the real content of this script arrives with the content issues.
QuestReachSafety = Quest:New({ })

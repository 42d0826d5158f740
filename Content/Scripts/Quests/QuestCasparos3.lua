-- Placeholder: the real content of this script arrives with the content issues.
QuestCasparos3 = Quest:New({ })

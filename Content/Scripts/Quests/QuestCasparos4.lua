-- Placeholder: the real content of this script arrives with the content issues.
QuestCasparos4 = Quest:New({ })

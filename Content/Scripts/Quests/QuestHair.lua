-- Placeholder: the real content of this script arrives with the content issues.
QuestHair = Quest:New({ })

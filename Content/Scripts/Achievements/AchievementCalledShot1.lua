-- Placeholder: the real content of this script arrives with the content issues.
AchievementCalledShot1 = Achievement:New({ })

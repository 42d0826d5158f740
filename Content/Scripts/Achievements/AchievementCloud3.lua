-- Placeholder: the real content of this script arrives with the content issues.
AchievementCloud3 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementKill2 = Achievement:New({ })

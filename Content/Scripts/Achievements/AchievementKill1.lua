-- Placeholder: the real content of this script arrives with the content issues.
AchievementKill1 = Achievement:New({ })

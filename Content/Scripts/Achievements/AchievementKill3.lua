-- Placeholder: the real content of this script arrives with the content issues.
AchievementKill3 = Achievement:New({ })

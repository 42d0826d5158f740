-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem9 = Achievement:New({ })

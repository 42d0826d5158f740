-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem23 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem24 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem7 = Achievement:New({ })

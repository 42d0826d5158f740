-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem1 = Achievement:New({ })

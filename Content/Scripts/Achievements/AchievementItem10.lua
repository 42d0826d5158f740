-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem10 = Achievement:New({ })

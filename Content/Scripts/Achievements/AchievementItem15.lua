-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem15 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem30 = Achievement:New({ })

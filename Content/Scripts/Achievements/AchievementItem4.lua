-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem4 = Achievement:New({ })

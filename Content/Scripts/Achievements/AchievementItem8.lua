-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem8 = Achievement:New({ })

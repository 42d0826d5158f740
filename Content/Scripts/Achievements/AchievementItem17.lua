-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem17 = Achievement:New({ })

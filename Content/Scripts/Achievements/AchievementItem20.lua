-- Placeholder: the real content of this script arrives with the content issues.
AchievementItem20 = Achievement:New({ })

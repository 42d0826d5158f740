-- Placeholder: the real content of this script arrives with the content issues.
AchievementInsight2 = Achievement:New({ })

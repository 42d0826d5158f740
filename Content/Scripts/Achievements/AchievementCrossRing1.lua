-- Placeholder: the real content of this script arrives with the content issues.
AchievementCrossRing1 = Achievement:New({ })

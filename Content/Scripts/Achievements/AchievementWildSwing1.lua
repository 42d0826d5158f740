-- Placeholder: the real content of this script arrives with the content issues.
AchievementWildSwing1 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementWildSwing2 = Achievement:New({ })

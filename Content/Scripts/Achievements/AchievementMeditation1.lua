-- Placeholder: the real content of this script arrives with the content issues.
AchievementMeditation1 = Achievement:New({ })

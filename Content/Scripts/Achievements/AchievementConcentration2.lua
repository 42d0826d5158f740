-- Placeholder: the real content of this script arrives with the content issues.
AchievementConcentration2 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementConcentration1 = Achievement:New({ })

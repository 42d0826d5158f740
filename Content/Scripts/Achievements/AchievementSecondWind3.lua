-- Placeholder: the real content of this script arrives with the content issues.
AchievementSecondWind3 = Achievement:New({ })

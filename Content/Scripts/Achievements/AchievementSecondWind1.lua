-- Placeholder: the real content of this script arrives with the content issues.
AchievementSecondWind1 = Achievement:New({ })

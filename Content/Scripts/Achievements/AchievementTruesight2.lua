-- Placeholder: the real content of this script arrives with the content issues.
AchievementTruesight2 = Achievement:New({ })

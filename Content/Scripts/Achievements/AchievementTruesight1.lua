-- Placeholder: the real content of this script arrives with the content issues.
AchievementTruesight1 = Achievement:New({ })

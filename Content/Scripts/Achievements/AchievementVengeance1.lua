-- Placeholder: the real content of this script arrives with the content issues.
AchievementVengeance1 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementChill1 = Achievement:New({ })

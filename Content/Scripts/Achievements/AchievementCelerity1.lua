-- Placeholder: the real content of this script arrives with the content issues.
AchievementCelerity1 = Achievement:New({ })

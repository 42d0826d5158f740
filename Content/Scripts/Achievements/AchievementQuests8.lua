-- Placeholder: the real content of this script arrives with the content issues.
AchievementQuests8 = Achievement:New({ })

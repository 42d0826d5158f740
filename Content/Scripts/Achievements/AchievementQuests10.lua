-- Placeholder: the real content of this script arrives with the content issues.
AchievementQuests10 = Achievement:New({ })

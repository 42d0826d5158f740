-- Placeholder: the real content of this script arrives with the content issues.
AchievementQuests13 = Achievement:New({ })

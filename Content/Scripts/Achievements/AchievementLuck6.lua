-- Placeholder: the real content of this script arrives with the content issues.
AchievementLuck6 = AchievementLuck:New({ })

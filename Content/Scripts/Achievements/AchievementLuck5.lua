-- Placeholder: the real content of this script arrives with the content issues.
AchievementLuck5 = AchievementLuck:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementLuck1 = AchievementLuck:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementLuck3 = AchievementLuck:New({ })

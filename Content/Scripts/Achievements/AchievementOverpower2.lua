-- Placeholder: the real content of this script arrives with the content issues.
AchievementOverpower2 = Achievement:New({ })

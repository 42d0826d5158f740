-- Placeholder: the real content of this script arrives with the content issues.
AchievementOverpower1 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementSorcery2 = Achievement:New({ })

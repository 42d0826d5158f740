-- Placeholder: the real content of this script arrives with the content issues.
AchievementSorcery3 = Achievement:New({ })

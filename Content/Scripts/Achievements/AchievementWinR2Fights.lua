-- Placeholder: the real content of this script arrives with the content issues.
AchievementWinR2Fights = Achievement:New({ })

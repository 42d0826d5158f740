-- Placeholder: the real content of this script arrives with the content issues.
AchievementFeint2 = Achievement:New({ })

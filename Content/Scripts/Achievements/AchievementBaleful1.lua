-- Placeholder: the real content of this script arrives with the content issues.
AchievementBaleful1 = Achievement:New({ })

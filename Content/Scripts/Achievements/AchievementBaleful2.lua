-- Placeholder: the real content of this script arrives with the content issues.
AchievementBaleful2 = Achievement:New({ })

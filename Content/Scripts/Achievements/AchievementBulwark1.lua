-- Placeholder: the real content of this script arrives with the content issues.
AchievementBulwark1 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementCloud2 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementBleed1 = Achievement:New({ })

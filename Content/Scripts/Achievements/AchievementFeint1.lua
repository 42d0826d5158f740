-- Placeholder: the real content of this script arrives with the content issues.
AchievementFeint1 = Achievement:New({ })

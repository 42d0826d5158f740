-- Placeholder: the real content of this script arrives with the content issues.
AchievementHysteria1 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementHysteria3 = Achievement:New({ })

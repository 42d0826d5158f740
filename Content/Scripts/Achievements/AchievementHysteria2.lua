-- Placeholder: the real content of this script arrives with the content issues.
AchievementHysteria2 = Achievement:New({ })

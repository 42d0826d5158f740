-- Placeholder: the real content of this script arrives with the content issues.
AchievementHysteria4 = Achievement:New({ })

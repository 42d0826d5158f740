-- Placeholder: the real content of this script arrives with the content issues.
AchievementInvade2 = Achievement:New({ })

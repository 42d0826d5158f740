-- Placeholder: the real content of this script arrives with the content issues.
AchievementInvade1 = Achievement:New({ })

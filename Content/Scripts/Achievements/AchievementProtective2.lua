-- Placeholder: the real content of this script arrives with the content issues.
AchievementProtective2 = Achievement:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementWillpower6 = AchievementWillpower:New({ })

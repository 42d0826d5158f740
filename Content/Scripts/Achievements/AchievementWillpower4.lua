-- Placeholder: the real content of this script arrives with the content issues.
AchievementWillpower4 = AchievementWillpower:New({ })

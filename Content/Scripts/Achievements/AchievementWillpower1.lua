-- Placeholder: the real content of this script arrives with the content issues.
AchievementWillpower1 = AchievementWillpower:New({ })

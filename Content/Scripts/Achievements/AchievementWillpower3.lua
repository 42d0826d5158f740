-- Placeholder: the real content of this script arrives with the content issues.
AchievementWillpower3 = AchievementWillpower:New({ })

-- Placeholder: the real content of this script arrives with the content issues.
AchievementWillpower7 = AchievementWillpower:New({ })

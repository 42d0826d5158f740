-- Placeholder: the real content of this script arrives with the content issues.
AchievementSacrificeItems1 = AchievementSacrificeItems:New({ })

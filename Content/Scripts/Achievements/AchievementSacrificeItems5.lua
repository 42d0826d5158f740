-- Placeholder: the real content of this script arrives with the content issues.
AchievementSacrificeItems5 = AchievementSacrificeItems:New({ })

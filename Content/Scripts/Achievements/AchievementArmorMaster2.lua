-- Placeholder: the real content of this script arrives with the content issues.
AchievementArmorMaster2 = Achievement:New({ })

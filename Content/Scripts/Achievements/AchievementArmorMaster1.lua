-- Placeholder: the real content of this script arrives with the content issues.
AchievementArmorMaster1 = Achievement:New({ })

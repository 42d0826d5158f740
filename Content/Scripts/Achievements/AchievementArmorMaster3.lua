-- Placeholder: the real content of this script arrives with the content issues.
AchievementArmorMaster3 = Achievement:New({ })

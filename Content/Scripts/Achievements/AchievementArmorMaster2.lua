-- Armour Master at its second level.
AchievementArmorMaster2 = AchievementArmorMaster1:New({
	Title = "ACH_ARMOR_MASTER_2",
	Description = "ACH_ARMOR_MASTER_2_DESC",
	Active = false,
	Secret = true,
	LearnsSkill = "ArmorMaster",
	LearnsLevel = 2,
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementArmorMaster3",
})

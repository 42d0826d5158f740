-- Armour Master learned.
AchievementArmorMaster1 = Achievement:New({
	Title = "ACH_ARMOR_MASTER_1",
	Description = "ACH_ARMOR_MASTER_1_DESC",
	LearnsSkill = "ArmorMaster",
	LearnsLevel = 1,
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementArmorMaster2",
})

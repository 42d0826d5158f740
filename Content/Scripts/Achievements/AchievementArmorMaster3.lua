-- Armour Master at its third and last level; a whispering iron carapace.
AchievementArmorMaster3 = AchievementArmorMaster1:New({
	Title = "ACH_ARMOR_MASTER_3",
	Description = "ACH_ARMOR_MASTER_3_DESC",
	Active = false,
	Secret = true,
	LearnsSkill = "ArmorMaster",
	LearnsLevel = 3,
	ProgressGoal = 1,
	AwardType = "Item",
	AwardValue = "WhisperingIronCarapace",
	AwardIcon = "WhisperingIronCarapace.png",
	NextTier = "",
})

-- Vengeance at its third and last level.
AchievementVengeance1 = Achievement:New({
	Title = "ACH_VENGEANCE_1",
	Description = "ACH_VENGEANCE_1_DESC",
	LearnsSkill = "Vengeance",
	LearnsLevel = 3,
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

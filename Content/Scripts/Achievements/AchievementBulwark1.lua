-- Bulwark raised thirty times.
AchievementBulwark1 = Achievement:New({
	Title = "ACH_BULWARK_1",
	Description = "ACH_BULWARK_1_DESC",
	CountsUses = "Bulwark",
	ProgressGoal = 30,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

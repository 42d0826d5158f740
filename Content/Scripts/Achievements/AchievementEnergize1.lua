-- Energize used thirty times.
AchievementEnergize1 = Achievement:New({
	Title = "ACH_ENERGIZE_1",
	Description = "ACH_ENERGIZE_1_DESC",
	CountsUses = "Energize",
	ProgressGoal = 30,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

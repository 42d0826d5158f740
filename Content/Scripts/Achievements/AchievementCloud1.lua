-- Alchemical Cloud loosed ten times.
AchievementCloud1 = Achievement:New({
	Title = "ACH_CLOUD_1",
	Description = "ACH_CLOUD_1_DESC",
	CountsUses = "AlchemicalCloud",
	ProgressGoal = 10,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementCloud2",
})

-- Alchemical Cloud loosed forty times, the second tier.
AchievementCloud2 = AchievementCloud1:New({
	Title = "ACH_CLOUD_2",
	Description = "ACH_CLOUD_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 40,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementCloud3",
})

-- Fights won on the second ring, second tier: twenty-five.
AchievementWinR2Fights2 = AchievementWinR2Fights:New({
	Title = "ACH_WIN_R2_FIGHTS_2",
	Description = "ACH_WIN_R2_FIGHTS_2_DESC",
	Internal = false,
	ProgressGoal = 25,
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWinR2Fights3",
})

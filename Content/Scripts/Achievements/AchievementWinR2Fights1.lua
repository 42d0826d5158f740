-- Fights won on the second ring, first tier: five.
AchievementWinR2Fights1 = AchievementWinR2Fights:New({
	Title = "ACH_WIN_R2_FIGHTS_1",
	Description = "ACH_WIN_R2_FIGHTS_1_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	ProgressGoal = 5,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWinR2Fights2",
})

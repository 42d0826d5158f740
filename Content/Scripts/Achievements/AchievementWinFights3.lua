-- Fights won, third tier: a hundred and fifty.
AchievementWinFights3 = AchievementWinFights:New({
	Title = "ACH_WIN_FIGHTS_3",
	Description = "ACH_WIN_FIGHTS_3_DESC",
	Internal = false,
	ProgressGoal = 150,
	AwardType = "Currency",
	AwardValue = "250",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

-- Fights won, second tier: fifty.
AchievementWinFights2 = AchievementWinFights:New({
	Title = "ACH_WIN_FIGHTS_2",
	Description = "ACH_WIN_FIGHTS_2_DESC",
	Internal = false,
	ProgressGoal = 50,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWinFights3",
})

-- Fights won, first tier: ten.
AchievementWinFights1 = AchievementWinFights:New({
	Title = "ACH_WIN_FIGHTS_1",
	Description = "ACH_WIN_FIGHTS_1_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	ProgressGoal = 10,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWinFights2",
})

-- Fights won on the second ring, third tier: seventy-five; a charm of warfare.
AchievementWinR2Fights3 = AchievementWinR2Fights:New({
	Title = "ACH_WIN_R2_FIGHTS_3",
	Description = "ACH_WIN_R2_FIGHTS_3_DESC",
	Internal = false,
	ProgressGoal = 75,
	AwardType = "Item",
	AwardValue = "WarfareCharm",
	AwardIcon = "WarfareCharm.png",
})

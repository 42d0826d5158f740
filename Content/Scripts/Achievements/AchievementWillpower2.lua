-- Willpower, second tier: 250 Willpower damage taken in all.
AchievementWillpower2 = AchievementWillpower:New({
	Title = "ACH_WILLPOWER_2",
	Description = "ACH_WILLPOWER_2_DESC",
	Internal = false,
	ProgressGoal = 250,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWillpower3",
})

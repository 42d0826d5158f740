-- Willpower, first tier: 100 Willpower damage taken in all.
AchievementWillpower1 = AchievementWillpower:New({
	Title = "ACH_WILLPOWER_1",
	Description = "ACH_WILLPOWER_1_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	ProgressGoal = 100,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWillpower2",
})

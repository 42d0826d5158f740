-- Willpower, the long chain, first tier: 1000 Willpower damage taken in all.
AchievementWillpower7 = AchievementWillpower:New({
	Title = "ACH_WILLPOWER_7",
	Description = "ACH_WILLPOWER_7_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	ProgressGoal = 1000,
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWillpower8",
})

-- Willpower in one fight, second tier: 40 Willpower damage taken in a single fight.
AchievementWillpower5 = AchievementWillpower:New({
	Title = "ACH_WILLPOWER_5",
	Description = "ACH_WILLPOWER_5_DESC",
	Internal = false,
	PerFight = true,
	ProgressGoal = 40,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWillpower6",
})

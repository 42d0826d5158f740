-- Willpower in one fight, first tier: 25 Willpower damage taken in a single fight.
AchievementWillpower4 = AchievementWillpower:New({
	Title = "ACH_WILLPOWER_4",
	Description = "ACH_WILLPOWER_4_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	PerFight = true,
	ProgressGoal = 25,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWillpower5",
})

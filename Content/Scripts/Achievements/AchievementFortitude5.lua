-- Fortitude in one fight, second tier: 40 Fortitude damage taken in a single fight.
AchievementFortitude5 = AchievementFortitude:New({
	Title = "ACH_FORTITUDE_5",
	Description = "ACH_FORTITUDE_5_DESC",
	Internal = false,
	PerFight = true,
	ProgressGoal = 40,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementFortitude6",
})

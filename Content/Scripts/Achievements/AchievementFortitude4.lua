-- Fortitude in one fight, first tier: 25 Fortitude damage taken in a single fight.
AchievementFortitude4 = AchievementFortitude:New({
	Title = "ACH_FORTITUDE_4",
	Description = "ACH_FORTITUDE_4_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	PerFight = true,
	ProgressGoal = 25,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementFortitude5",
})

-- Fortitude, the long chain, first tier: 1000 Fortitude damage taken in all.
AchievementFortitude7 = AchievementFortitude:New({
	Title = "ACH_FORTITUDE_7",
	Description = "ACH_FORTITUDE_7_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	ProgressGoal = 1000,
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementFortitude8",
})

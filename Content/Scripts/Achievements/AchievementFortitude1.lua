-- Fortitude, first tier: 100 Fortitude damage taken in all.
AchievementFortitude1 = AchievementFortitude:New({
	Title = "ACH_FORTITUDE_1",
	Description = "ACH_FORTITUDE_1_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	ProgressGoal = 100,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementFortitude2",
})

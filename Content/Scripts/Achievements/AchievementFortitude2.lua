-- Fortitude, second tier: 250 Fortitude damage taken in all.
AchievementFortitude2 = AchievementFortitude:New({
	Title = "ACH_FORTITUDE_2",
	Description = "ACH_FORTITUDE_2_DESC",
	Internal = false,
	ProgressGoal = 250,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementFortitude3",
})

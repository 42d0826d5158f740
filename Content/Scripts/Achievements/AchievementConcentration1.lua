-- Concentration used twenty times.
AchievementConcentration1 = Achievement:New({
	Title = "ACH_CONCENTRATION_1",
	Description = "ACH_CONCENTRATION_1_DESC",
	CountsUses = "Concentration",
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementConcentration2",
})

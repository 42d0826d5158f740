-- Feint used twenty times.
AchievementFeint1 = Achievement:New({
	Title = "ACH_FEINT_1",
	Description = "ACH_FEINT_1_DESC",
	CountsUses = "Feint",
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementFeint2",
})

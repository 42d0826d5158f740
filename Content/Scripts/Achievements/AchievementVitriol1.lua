-- Vitriol thrown twenty times.
AchievementVitriol1 = Achievement:New({
	Title = "ACH_VITRIOL_1",
	Description = "ACH_VITRIOL_1_DESC",
	CountsUses = "Vitriol",
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementVitriol2",
})

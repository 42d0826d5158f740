-- Vitriol thrown eighty times, the second tier.
AchievementVitriol2 = AchievementVitriol1:New({
	Title = "ACH_VITRIOL_2",
	Description = "ACH_VITRIOL_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 80,
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "",
})

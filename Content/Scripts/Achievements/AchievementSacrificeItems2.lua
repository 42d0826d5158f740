-- The crucible, second tier: five items burnt.
AchievementSacrificeItems2 = AchievementSacrificeItems:New({
	Title = "ACH_SACRIFICE_2",
	Description = "ACH_SACRIFICE_2_DESC",
	Internal = false,
	ProgressGoal = 5,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementSacrificeItems3",
})

-- The crucible, third tier: fifteen items burnt.
AchievementSacrificeItems3 = AchievementSacrificeItems:New({
	Title = "ACH_SACRIFICE_3",
	Description = "ACH_SACRIFICE_3_DESC",
	Internal = false,
	ProgressGoal = 15,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementSacrificeItems4",
})

-- The crucible, first tier: the first item burnt.
AchievementSacrificeItems1 = AchievementSacrificeItems:New({
	Title = "ACH_SACRIFICE_1",
	Description = "ACH_SACRIFICE_1_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementSacrificeItems2",
})

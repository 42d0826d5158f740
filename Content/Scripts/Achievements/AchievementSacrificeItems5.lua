-- The crucible, fifth tier: sixty items burnt.
AchievementSacrificeItems5 = AchievementSacrificeItems:New({
	Title = "ACH_SACRIFICE_5",
	Description = "ACH_SACRIFICE_5_DESC",
	Internal = false,
	ProgressGoal = 60,
	AwardType = "Currency",
	AwardValue = "250",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

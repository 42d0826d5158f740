-- Twenty fights won with Insight used in them, the second tier.
AchievementTruesight2 = AchievementTruesight1:New({
	Title = "ACH_TRUESIGHT_2",
	Description = "ACH_TRUESIGHT_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 20,
	AwardValue = "100",
	NextTier = "AchievementTruesight3",
})

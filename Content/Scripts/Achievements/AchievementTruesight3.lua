-- Fifty fights won with Insight used in them, the third tier; a helm of vision.
AchievementTruesight3 = AchievementTruesight1:New({
	Title = "ACH_TRUESIGHT_3",
	Description = "ACH_TRUESIGHT_3_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 50,
	AwardType = "Item",
	AwardValue = "VisionHelmet",
	AwardIcon = "VisionHelmet.png",
	NextTier = "",
})

-- Alchemical Cloud loosed a hundred times, the third tier; an arcane vessel.
AchievementCloud3 = AchievementCloud1:New({
	Title = "ACH_CLOUD_3",
	Description = "ACH_CLOUD_3_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 100,
	AwardType = "Item",
	AwardValue = "ArcaneVessel",
	AwardIcon = "ArcaneVessel.png",
	NextTier = "",
})

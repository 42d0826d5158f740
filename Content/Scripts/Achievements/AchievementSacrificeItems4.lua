-- The crucible, fourth tier: thirty items burnt; a measure of sulfur.
AchievementSacrificeItems4 = AchievementSacrificeItems:New({
	Title = "ACH_SACRIFICE_4",
	Description = "ACH_SACRIFICE_4_DESC",
	Internal = false,
	ProgressGoal = 30,
	AwardType = "Item",
	AwardValue = "Sulfur",
	AwardIcon = "Sulfur.png",
	NextTier = "AchievementSacrificeItems5",
})

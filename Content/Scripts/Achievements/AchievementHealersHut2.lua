-- The healer's hut visited fifteen times, the second tier; a pendant of good health.
AchievementHealersHut2 = AchievementHealersHut1:New({
	Title = "ACH_HEALERS_HUT_2",
	Description = "ACH_HEALERS_HUT_2_DESC",
	Active = false,
	Secret = true,
	NextTier = "",
	ProgressGoal = 15,
	AwardType = "Item",
	AwardValue = "GoodHealthPendant",
	AwardIcon = "GoodHealthPendant.png",
})

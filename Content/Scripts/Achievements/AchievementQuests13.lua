-- Quests completed, the last tier: forty; a keepsake ribbon.
AchievementQuests13 = AchievementQuests1:New({
	Title = "ACH_QUESTS_13",
	Description = "ACH_QUESTS_13_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 40,
	AwardType = "Item",
	AwardValue = "KeepsakeRibbon",
	AwardIcon = "KeepsakeRibbon.png",
	NextTier = "",
})

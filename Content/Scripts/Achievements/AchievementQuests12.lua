-- Quests completed, twelfth tier: thirty-five.
AchievementQuests12 = AchievementQuests1:New({
	Title = "ACH_QUESTS_12",
	Description = "ACH_QUESTS_12_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 35,
	AwardType = "Currency",
	AwardValue = "250",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests13",
})

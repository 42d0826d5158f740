-- Quests completed, ninth tier: twenty.
AchievementQuests9 = AchievementQuests1:New({
	Title = "ACH_QUESTS_9",
	Description = "ACH_QUESTS_9_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests10",
})

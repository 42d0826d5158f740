-- Quests completed, seventh tier: thirteen.
AchievementQuests7 = AchievementQuests1:New({
	Title = "ACH_QUESTS_7",
	Description = "ACH_QUESTS_7_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 13,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests8",
})

-- Quests completed, second tier: two.
AchievementQuests2 = AchievementQuests1:New({
	Title = "ACH_QUESTS_2",
	Description = "ACH_QUESTS_2_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 2,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests3",
})

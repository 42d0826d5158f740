-- Quests completed, tenth tier: twenty-five.
AchievementQuests10 = AchievementQuests1:New({
	Title = "ACH_QUESTS_10",
	Description = "ACH_QUESTS_10_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 25,
	AwardType = "Currency",
	AwardValue = "200",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests11",
})

-- Quests completed, third tier: three.
AchievementQuests3 = AchievementQuests1:New({
	Title = "ACH_QUESTS_3",
	Description = "ACH_QUESTS_3_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 3,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests4",
})

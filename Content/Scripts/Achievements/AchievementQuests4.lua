-- Quests completed, fourth tier: five.
AchievementQuests4 = AchievementQuests1:New({
	Title = "ACH_QUESTS_4",
	Description = "ACH_QUESTS_4_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 5,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests5",
})

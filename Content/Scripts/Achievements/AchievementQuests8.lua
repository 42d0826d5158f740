-- Quests completed, eighth tier: sixteen.
AchievementQuests8 = AchievementQuests1:New({
	Title = "ACH_QUESTS_8",
	Description = "ACH_QUESTS_8_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 16,
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests9",
})

-- Quests completed, eleventh tier: thirty.
AchievementQuests11 = AchievementQuests1:New({
	Title = "ACH_QUESTS_11",
	Description = "ACH_QUESTS_11_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 30,
	AwardType = "Currency",
	AwardValue = "200",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests12",
})

-- Quests completed, fifth tier: seven.
AchievementQuests5 = AchievementQuests1:New({
	Title = "ACH_QUESTS_5",
	Description = "ACH_QUESTS_5_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 7,
	AwardType = "Currency",
	AwardValue = "75",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests6",
})

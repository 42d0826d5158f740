-- Quests completed, sixth tier: ten.
AchievementQuests6 = AchievementQuests1:New({
	Title = "ACH_QUESTS_6",
	Description = "ACH_QUESTS_6_DESC",
	Internal = false,
	Active = false,
	Secret = true,
	ProgressGoal = 10,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests7",
})

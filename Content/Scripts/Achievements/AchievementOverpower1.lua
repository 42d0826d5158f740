-- Overpower used twenty times.
AchievementOverpower1 = Achievement:New({
	Title = "ACH_OVERPOWER_1",
	Description = "ACH_OVERPOWER_1_DESC",
	CountsUses = "Overpower",
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementOverpower2",
})

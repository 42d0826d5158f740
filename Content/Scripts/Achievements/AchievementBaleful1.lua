-- Baleful Strike used twenty times.
AchievementBaleful1 = Achievement:New({
	Title = "ACH_BALEFUL_1",
	Description = "ACH_BALEFUL_1_DESC",
	CountsUses = "BalefulStrike",
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementBaleful2",
})

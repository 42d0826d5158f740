-- Wild Swing used twenty times.
AchievementWildSwing1 = Achievement:New({
	Title = "ACH_WILD_SWING_1",
	Description = "ACH_WILD_SWING_1_DESC",
	CountsUses = "WildSwing",
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementWildSwing2",
})

-- Luck, second tier: fifteen fights won without a fizzle.
AchievementLuck2 = AchievementLuck:New({
	Title = "ACH_LUCK_2",
	Description = "ACH_LUCK_2_DESC",
	Internal = false,
	ProgressGoal = 15,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementLuck3",
})

-- Luck, first tier: five fights won without a fizzle.
AchievementLuck1 = AchievementLuck:New({
	Title = "ACH_LUCK_1",
	Description = "ACH_LUCK_1_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	ProgressGoal = 5,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementLuck2",
})

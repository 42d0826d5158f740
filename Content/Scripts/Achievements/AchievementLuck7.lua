-- Luck, the long chain, first tier: sixty fights won without a fizzle.
AchievementLuck7 = AchievementLuck:New({
	Title = "ACH_LUCK_7",
	Description = "ACH_LUCK_7_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	ProgressGoal = 60,
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementLuck8",
})

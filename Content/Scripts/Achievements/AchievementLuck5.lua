-- Luck in a row, second tier: five clean wins one after another.
AchievementLuck5 = AchievementLuck:New({
	Title = "ACH_LUCK_5",
	Description = "ACH_LUCK_5_DESC",
	Internal = false,
	InARow = true,
	ProgressGoal = 5,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementLuck6",
})

-- Luck in a row, first tier: three clean wins one after another.
AchievementLuck4 = AchievementLuck:New({
	Title = "ACH_LUCK_4",
	Description = "ACH_LUCK_4_DESC",
	Internal = false,
	Active = true,
	Secret = false,
	InARow = true,
	ProgressGoal = 3,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementLuck5",
})

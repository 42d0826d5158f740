-- Luck, the long chain, second tier: a hundred and twenty clean wins; an elixir of fortune.
AchievementLuck8 = AchievementLuck:New({
	Title = "ACH_LUCK_8",
	Description = "ACH_LUCK_8_DESC",
	Internal = false,
	ProgressGoal = 120,
	AwardType = "Item",
	AwardValue = "ElixirOfFortune",
	AwardIcon = "ElixirOfFortune.png",
})

-- Luck in a row, third tier: eight clean wins one after another; a lucky bean.
AchievementLuck6 = AchievementLuck:New({
	Title = "ACH_LUCK_6",
	Description = "ACH_LUCK_6_DESC",
	Internal = false,
	InARow = true,
	ProgressGoal = 8,
	AwardType = "Item",
	AwardValue = "LuckyBean",
	AwardIcon = "LuckyBean.png",
})

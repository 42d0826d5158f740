-- Inner Chill used thirty times.
AchievementChill1 = Achievement:New({
	Title = "ACH_CHILL_1",
	Description = "ACH_CHILL_1_DESC",
	CountsUses = "InnerChill",
	ProgressGoal = 30,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

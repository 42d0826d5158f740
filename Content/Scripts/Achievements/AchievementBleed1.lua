-- Bleed used thirty times.
AchievementBleed1 = Achievement:New({
	Title = "ACH_BLEED_1",
	Description = "ACH_BLEED_1_DESC",
	CountsUses = "Bleed",
	ProgressGoal = 30,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

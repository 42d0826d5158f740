-- A fight won in the grip of Hysteria; the Hysteria effect advances the open tier of this chain.
AchievementHysteria1 = Achievement:New({
	Title = "ACH_HYSTERIA_1",
	Description = "ACH_HYSTERIA_1_DESC",
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementHysteria2",
})

-- Five fights won in the grip of Hysteria, the second tier.
AchievementHysteria2 = AchievementHysteria1:New({
	Title = "ACH_HYSTERIA_2",
	Description = "ACH_HYSTERIA_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 5,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementHysteria3",
})

-- Fifteen fights won in the grip of Hysteria, the third tier.
AchievementHysteria3 = AchievementHysteria1:New({
	Title = "ACH_HYSTERIA_3",
	Description = "ACH_HYSTERIA_3_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 15,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementHysteria4",
})

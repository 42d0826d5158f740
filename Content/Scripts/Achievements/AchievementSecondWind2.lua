-- Second Wind caught ten times, the second tier.
AchievementSecondWind2 = AchievementSecondWind1:New({
	Title = "ACH_SECOND_WIND_2",
	Description = "ACH_SECOND_WIND_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 10,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementSecondWind3",
})

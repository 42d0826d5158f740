-- Second Wind caught thirty times, the third tier.
AchievementSecondWind3 = AchievementSecondWind1:New({
	Title = "ACH_SECOND_WIND_3",
	Description = "ACH_SECOND_WIND_3_DESC",
	Active = false,
	Secret = true,
	NextTier = "",
	ProgressGoal = 30,
	AwardType = "Currency",
	AwardValue = "200",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

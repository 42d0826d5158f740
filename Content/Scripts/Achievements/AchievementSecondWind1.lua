-- Second Wind caught once; the SecondWind effect advances the open tier of this chain.
AchievementSecondWind1 = Achievement:New({
	Title = "ACH_SECOND_WIND_1",
	Description = "ACH_SECOND_WIND_1_DESC",
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementSecondWind2",
})

-- Called Shot used thirty times.
AchievementCalledShot1 = Achievement:New({
	Title = "ACH_CALLED_SHOT_1",
	Description = "ACH_CALLED_SHOT_1_DESC",
	CountsUses = "CalledShot",
	ProgressGoal = 30,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

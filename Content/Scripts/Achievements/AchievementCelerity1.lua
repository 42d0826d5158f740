-- Celerity learned.
AchievementCelerity1 = Achievement:New({
	Title = "ACH_CELERITY_1",
	Description = "ACH_CELERITY_1_DESC",
	LearnsSkill = "Celerity",
	LearnsLevel = 1,
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

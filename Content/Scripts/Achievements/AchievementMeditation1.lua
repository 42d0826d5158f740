-- Meditation at its third and last level.
AchievementMeditation1 = Achievement:New({
	Title = "ACH_MEDITATION_1",
	Description = "ACH_MEDITATION_1_DESC",
	LearnsSkill = "Meditation",
	LearnsLevel = 3,
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

-- Sorcery learned.
AchievementSorcery1 = Achievement:New({
	Title = "ACH_SORCERY_1",
	Description = "ACH_SORCERY_1_DESC",
	LearnsSkill = "Sorcery",
	LearnsLevel = 1,
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementSorcery2",
})

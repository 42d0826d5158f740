-- Sorcery at its second level.
AchievementSorcery2 = AchievementSorcery1:New({
	Title = "ACH_SORCERY_2",
	Description = "ACH_SORCERY_2_DESC",
	Active = false,
	Secret = true,
	LearnsSkill = "Sorcery",
	LearnsLevel = 2,
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementSorcery3",
})

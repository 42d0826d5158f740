-- Sorcery at its third and last level; a mana diadem.
AchievementSorcery3 = AchievementSorcery1:New({
	Title = "ACH_SORCERY_3",
	Description = "ACH_SORCERY_3_DESC",
	Active = false,
	Secret = true,
	LearnsSkill = "Sorcery",
	LearnsLevel = 3,
	ProgressGoal = 1,
	AwardType = "Item",
	AwardValue = "ManaDiadem",
	AwardIcon = "ManaDiadem.png",
	NextTier = "",
})

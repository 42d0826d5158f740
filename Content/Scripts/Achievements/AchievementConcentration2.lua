-- Concentration used eighty times, the second tier; the hero learns Insight.
AchievementConcentration2 = AchievementConcentration1:New({
	Title = "ACH_CONCENTRATION_2",
	Description = "ACH_CONCENTRATION_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 80,
	AwardType = "CombatSkill",
	AwardValue = "Insight",
	AwardIcon = "Insight.png",
	NextTier = "",
})

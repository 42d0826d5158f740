-- Fortitude in one fight, third tier: 60 Fortitude damage taken in a single fight; the tenacity skill.
AchievementFortitude6 = AchievementFortitude:New({
	Title = "ACH_FORTITUDE_6",
	Description = "ACH_FORTITUDE_6_DESC",
	Internal = false,
	PerFight = true,
	ProgressGoal = 60,
	AwardType = "PassiveSkill",
	AwardValue = "Tenacity",
	AwardIcon = "Tenacity.png",
})

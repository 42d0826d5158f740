-- Fortitude, third tier: 500 Fortitude damage taken in all; the hero learns the Fortitude skill.
AchievementFortitude3 = AchievementFortitude:New({
	Title = "ACH_FORTITUDE_3",
	Description = "ACH_FORTITUDE_3_DESC",
	Internal = false,
	ProgressGoal = 500,
	AwardType = "PassiveSkill",
	AwardValue = "Fortitude",
	AwardIcon = "Fortitude.png",
})

-- Fortitude, the long chain, second tier: 2500 Fortitude damage taken in all; the skill that softens Fortitude blows.
AchievementFortitude8 = AchievementFortitude:New({
	Title = "ACH_FORTITUDE_8",
	Description = "ACH_FORTITUDE_8_DESC",
	Internal = false,
	ProgressGoal = 2500,
	AwardType = "PassiveSkill",
	AwardValue = "DmgReductionFort",
	AwardIcon = "DmgReductionFort.png",
})

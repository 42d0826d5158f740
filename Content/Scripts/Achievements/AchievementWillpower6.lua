-- Willpower in one fight, third tier: 60 Willpower damage taken in a single fight; the warding skill.
AchievementWillpower6 = AchievementWillpower:New({
	Title = "ACH_WILLPOWER_6",
	Description = "ACH_WILLPOWER_6_DESC",
	Internal = false,
	PerFight = true,
	ProgressGoal = 60,
	AwardType = "PassiveSkill",
	AwardValue = "DmgReductionWp",
	AwardIcon = "DmgReductionWp.png",
})

-- Willpower, third tier: 500 Willpower damage taken in all; the hero learns the Willpower skill.
AchievementWillpower3 = AchievementWillpower:New({
	Title = "ACH_WILLPOWER_3",
	Description = "ACH_WILLPOWER_3_DESC",
	Internal = false,
	ProgressGoal = 500,
	AwardType = "PassiveSkill",
	AwardValue = "Willpower",
	AwardIcon = "Willpower.png",
})

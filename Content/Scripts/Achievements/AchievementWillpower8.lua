-- Willpower, the long chain, second tier: 2500 Willpower damage taken in all; the Meditation skill.
AchievementWillpower8 = AchievementWillpower:New({
	Title = "ACH_WILLPOWER_8",
	Description = "ACH_WILLPOWER_8_DESC",
	Internal = false,
	ProgressGoal = 2500,
	AwardType = "PassiveSkill",
	AwardValue = "Meditation",
	AwardIcon = "Meditation.png",
})

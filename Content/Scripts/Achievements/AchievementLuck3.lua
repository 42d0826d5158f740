-- Luck, third tier: thirty fights won without a fizzle; the hero learns the Luck skill.
AchievementLuck3 = AchievementLuck:New({
	Title = "ACH_LUCK_3",
	Description = "ACH_LUCK_3_DESC",
	Internal = false,
	ProgressGoal = 30,
	AwardType = "PassiveSkill",
	AwardValue = "Luck",
	AwardIcon = "Luck.png",
})

-- Wild Swing used eighty times, the second tier; the hero learns Furor.
AchievementWildSwing2 = AchievementWildSwing1:New({
	Title = "ACH_WILD_SWING_2",
	Description = "ACH_WILD_SWING_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 80,
	AwardType = "CombatSkill",
	AwardValue = "Furor",
	AwardIcon = "Furor.png",
	NextTier = "",
})

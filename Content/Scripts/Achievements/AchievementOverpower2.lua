-- Overpower used eighty times, the second tier; the hero learns Greater Furor.
AchievementOverpower2 = AchievementOverpower1:New({
	Title = "ACH_OVERPOWER_2",
	Description = "ACH_OVERPOWER_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 80,
	AwardType = "CombatSkill",
	AwardValue = "GreaterFuror",
	AwardIcon = "GreaterFuror.png",
	NextTier = "",
})

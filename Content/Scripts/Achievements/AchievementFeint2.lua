-- Feint used eighty times, the second tier; the hero learns Exploit Weakness.
AchievementFeint2 = AchievementFeint1:New({
	Title = "ACH_FEINT_2",
	Description = "ACH_FEINT_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 80,
	AwardType = "CombatSkill",
	AwardValue = "ExploitWeakness",
	AwardIcon = "ExploitWeakness.png",
	NextTier = "",
})

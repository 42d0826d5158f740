-- Baleful Strike used eighty times, the second tier; the hero learns Doom.
AchievementBaleful2 = AchievementBaleful1:New({
	Title = "ACH_BALEFUL_2",
	Description = "ACH_BALEFUL_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 80,
	AwardType = "CombatSkill",
	AwardValue = "Doom",
	AwardIcon = "Doom.png",
	NextTier = "",
})

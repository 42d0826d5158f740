-- Invade Mind used eighty times, the second tier; the hero learns Soulshield.
AchievementInvade2 = AchievementInvade1:New({
	Title = "ACH_INVADE_2",
	Description = "ACH_INVADE_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 80,
	AwardType = "CombatSkill",
	AwardValue = "Soulshield",
	AwardIcon = "Soulshield.png",
	NextTier = "",
})

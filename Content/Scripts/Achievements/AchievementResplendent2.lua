-- Resplendent Blow used eighty times, the second tier; the hero learns Primal Spirit.
AchievementResplendent2 = AchievementResplendent1:New({
	Title = "ACH_RESPLENDENT_2",
	Description = "ACH_RESPLENDENT_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 80,
	AwardType = "CombatSkill",
	AwardValue = "PrimalSpirit",
	AwardIcon = "PrimalSpirit.png",
	NextTier = "",
})

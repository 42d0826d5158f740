-- Spellbomb cast twenty times.
AchievementSpellbomb1 = Achievement:New({
	Title = "ACH_SPELLBOMB_1",
	Description = "ACH_SPELLBOMB_1_DESC",
	CountsUses = "Spellbomb",
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementSpellbomb2",
})

-- Spellbomb cast eighty times, the second tier; lightning in a bottle.
AchievementSpellbomb2 = AchievementSpellbomb1:New({
	Title = "ACH_SPELLBOMB_2",
	Description = "ACH_SPELLBOMB_2_DESC",
	Active = false,
	Secret = true,
	ProgressGoal = 80,
	AwardType = "Item",
	AwardValue = "LightningInABottle",
	AwardIcon = "LightningInABottle.png",
	NextTier = "",
})

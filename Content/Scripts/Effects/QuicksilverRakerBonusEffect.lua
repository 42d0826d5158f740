-- QuicksilverRakerBonusEffect: the QuicksilverRaker's extra turn is spent for this fight.
QuicksilverRakerBonusEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "QuicksilverRakerBonusEffect.png",
	EncountersLifetime = 1,
})

LoadGameObject("Wraith")

-- The lesser wraith: a thin, cold spirit of the ring 1 fens and barrows, weaker than the wraiths of the river country but as hungry.
LesserWraith = Wraith:New({
	Tier = 2,
	Fortitude = 24,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 35,
})

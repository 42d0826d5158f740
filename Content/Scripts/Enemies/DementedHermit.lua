LoadGameObject("FeralLunatic")

-- The demented hermit: a mad hermit of the fens who mutters old hexes more often than he claws.
DementedHermit = FeralLunatic:New({
	Tier = 2,
	Fortitude = 17,
	Defense = 3,
	Willpower = 20,
	LootDropChance = 35,
	HexChance = 60,
})

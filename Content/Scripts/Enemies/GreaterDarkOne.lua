LoadGameObject("DarkOne")

-- The greater dark one: the elder shadow that the cabal calls up in its hideaway in chapter 6, larger and hungrier than its kin.
GreaterDarkOne = DarkOne:New({
	Tier = 7,
	Fortitude = 31,
	Defense = 5,
	Willpower = 27,
	LootDropChance = 70,
})

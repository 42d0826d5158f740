LoadGameObject("CultistOfCasparos")

-- The cabalist: a hedge sorcerer of the cult, more scholar than fighter, who shreds the mind from behind his circle.
Cabalist = CultistOfCasparos:New({
	Tier = 2,
	Fortitude = 10,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 35,
	StrikeChance = 25,
	Blessings = 1,
})

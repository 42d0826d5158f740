LoadGameObject("CultistOfCasparos")

-- The cabalist: a hedge sorcerer of the cult, more scholar than fighter, who shreds the mind from behind his circle.
Cabalist = CultistOfCasparos:New({
	GUINode = "CultistOfCasparosNode",
	Tier = 2,
	Fortitude = 17,
	Defense = 3,
	Willpower = 18,
	LootDropChance = 35,
	StrikeChance = 25,
	Blessings = 1,
})

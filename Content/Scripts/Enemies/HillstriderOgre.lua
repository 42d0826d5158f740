LoadGameObject("Ogre")

-- The hillstrider ogre: an ogre of the high pastures, long of leg and quick to run down what it hunts.
HillstriderOgre = Ogre:New({
	Tier = 4,
	Fortitude = 27,
	Defense = 4,
	Willpower = 18,
	LootDropChance = 45,
})

LoadGameObject("Ogre")

-- The ogre mankiller: an ogre known along the roads for the travellers it has clubbed.
OgreMankiller = Ogre:New({
	Tier = 5,
	Fortitude = 30,
	Defense = 4,
	Willpower = 20,
	LootDropChance = 50,
})

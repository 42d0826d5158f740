LoadGameObject("Ogre")

-- The ogre mankiller: an ogre known along the roads for the travellers it has clubbed; its blows land heavier than its kin's.
OgreMankiller = Ogre:New({
	Tier = 5,
	Fortitude = 39,
	Defense = 5,
	Willpower = 13,
	FortitudeDamage = 1,
	LootDropChance = 50,
})

LoadGameObject("Ogre")

-- The abyssal ogre: an ogre come up out of the deep dark, pale and enormous, crushing and stamping at the height of its kind.
AbyssalOgre = Ogre:New({
	Tier = 6,
	Fortitude = 45,
	Defense = 6,
	Willpower = 16,
	LootDropChance = 55,
})

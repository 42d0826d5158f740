LoadGameObject("Ogre")

-- The abyssal ogre: an ogre come up out of the deep dark, pale and enormous, crushing and stamping at the height of its kind.
AbyssalOgre = Ogre:New({
	Tier = 6,
	Fortitude = 36,
	Defense = 5,
	Willpower = 22,
	FortitudeDamage = 1,
	LootDropChance = 55,
})

LoadGameObject("Ogre")

-- The cave ogre: an ogre grown slow and dim in the dark, heavy of body and slower still of wit.
CaveOgre = Ogre:New({
	Tier = 3,
	Fortitude = 30,
	Defense = 3,
	Willpower = 13,
	-- Added to every attack's own chance: it often swings at nothing.
	FizzleChance = 10,
	LootDropChance = 40,
})

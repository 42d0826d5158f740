LoadGameObject("Ogre")

-- The ancient ogre: an ogre older than the roads, hide like bark and a mind like stone; it falls only when two of its pools are spent.
OgreAncient = Ogre:New({
	Tier = 7,
	Fortitude = 40,
	Defense = 5,
	Willpower = 20,
	LootDropChance = 70,
	PassiveSkills = { "Formidable" },
})

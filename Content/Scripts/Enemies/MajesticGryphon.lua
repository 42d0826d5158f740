LoadGameObject("Gryphon")

-- The majestic gryphon: a royal gryphon with a golden ruff, lord of the high crags; it falls only when two of its pools are spent.
MajesticGryphon = Gryphon:New({
	Tier = 6,
	Fortitude = 40,
	Defense = 9,
	Willpower = 22,
	LootDropChance = 55,
	PassiveSkills = { "Formidable" },
})

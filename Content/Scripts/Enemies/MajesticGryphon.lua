LoadGameObject("Gryphon")

-- The majestic gryphon: a royal gryphon with a golden ruff, lord of the high crags, whose hide turns the heaviest blows.
MajesticGryphon = Gryphon:New({
	Tier = 6,
	Fortitude = 41,
	Defense = 6,
	Willpower = 22,
	FortitudeDamage = 1,
	LootDropChance = 55,
	PassiveSkills = { "Tenacity(II)" },
})

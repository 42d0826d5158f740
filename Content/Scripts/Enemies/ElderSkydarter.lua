LoadGameObject("SkydarterDragon")

-- The elder skydarter: an ancient swift dragon, scarred and cunning, that strikes twice more often than its young; it falls only when two of its pools are spent.
ElderSkydarter = SkydarterDragon:New({
	Tier = 7,
	Fortitude = 32,
	Defense = 5,
	Willpower = 20,
	LootDropChance = 70,
	PassiveSkills = { "Formidable" },
	Swiftness = 40,
})

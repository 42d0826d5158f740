LoadGameObject("BoskdwellerDragon")

-- The elder boskdweller: an ancient green dragon, moss on its scales, that has ruled its forest for centuries; it falls only when two of its pools are spent.
ElderBoskdweller = BoskdwellerDragon:New({
	Tier = 7,
	Fortitude = 36,
	Defense = 5,
	Willpower = 20,
	LootDropChance = 70,
	PassiveSkills = { "Formidable" },
})

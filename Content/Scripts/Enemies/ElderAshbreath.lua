LoadGameObject("AshbreathDragon")

-- The elder ashbreath: an ancient grey dragon whose ash buries whole valleys; it falls only when two of its pools are spent.
ElderAshbreath = AshbreathDragon:New({
	Tier = 8,
	Fortitude = 40,
	Defense = 6,
	Willpower = 24,
	LootDropChance = 100,
	PassiveSkills = { "Formidable" },
})

LoadGameObject("AshbreathDragon")

-- The elder ashbreath: an ancient grey dragon whose ash buries whole valleys; it falls only when two of its pools are spent.
ElderAshbreath = AshbreathDragon:New({
	Tier = 8,
	Fortitude = 42,
	Defense = 6,
	Willpower = 26,
	LootDropChance = 100,
	PassiveSkills = { "Formidable" },
})

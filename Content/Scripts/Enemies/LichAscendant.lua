LoadGameObject("Lich")

-- The lich ascendant: a lich near godhood in the high Wastes, wrapped in shadow; it falls only when two of its pools are spent.
LichAscendant = Lich:New({
	Tier = 7,
	Fortitude = 28,
	Defense = 6,
	Willpower = 28,
	LootDropChance = 70,
	PassiveSkills = { "Formidable" },
})

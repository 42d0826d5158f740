LoadGameObject("EmbermawDragon")

-- The elder embermaw: an ancient fire dragon, vast as a hall, whose breath comes every other turn; it falls only when two of its pools are spent.
ElderEmbermaw = EmbermawDragon:New({
	Tier = 8,
	Fortitude = 44,
	Defense = 6,
	Willpower = 24,
	LootDropChance = 100,
	PassiveSkills = { "Formidable" },
})

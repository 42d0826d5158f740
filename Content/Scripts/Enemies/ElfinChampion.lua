LoadGameObject("MalignantFey")

-- The elfin champion: the champion of a fey court, fast and proud; he falls only when two of his pools are spent.
ElfinChampion = MalignantFey:New({
	Tier = 5,
	Fortitude = 36,
	Defense = 8,
	Willpower = 20,
	LootDropChance = 50,
	PassiveSkills = { "Formidable" },
	Ambusher = false,
	CharmChance = 30,
	FadeAt = 50,
})

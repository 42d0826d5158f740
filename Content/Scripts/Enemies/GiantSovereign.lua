LoadGameObject("Giant")

-- The giant sovereign: a king of giants in a crown of beaten iron; he falls only when two of his pools are spent.
GiantSovereign = Giant:New({
	Tier = 7,
	Fortitude = 36,
	Defense = 6,
	Willpower = 20,
	LootDropChance = 70,
	PassiveSkills = { "Formidable" },
	DemolishEvery = 4,
})

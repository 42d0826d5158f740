LoadGameObject("Gryphon")

-- The gryphon sire: a grown male gryphon of the river cliffs, guarding a nest it will not leave.
GryphonSire = Gryphon:New({
	Tier = 5,
	Fortitude = 26,
	Defense = 6,
	Willpower = 14,
	LootDropChance = 50,
})

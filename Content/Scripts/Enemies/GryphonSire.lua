LoadGameObject("Gryphon")

-- The gryphon sire: a grown male gryphon of the river cliffs, guarding a nest it will not leave.
GryphonSire = Gryphon:New({
	Tier = 5,
	Fortitude = 30,
	Defense = 4,
	Willpower = 20,
	LootDropChance = 50,
})

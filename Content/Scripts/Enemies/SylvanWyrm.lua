LoadGameObject("Wyrm")

-- The sylvan wyrm: a green wyrm of the woods that hides in the undergrowth and bites with venom more than it snaps.
SylvanWyrm = Wyrm:New({
	Tier = 3,
	Fortitude = 24,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 40,
	BiteChance = 50,
	GazeChance = 20,
})

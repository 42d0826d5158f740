LoadGameObject("Witch")

-- The crone of the depths: a drowned witch risen from the black pools, cold and patient, whose numbing poison she spreads before she curses.
CroneOfTheDepths = Witch:New({
	Tier = 5,
	Fortitude = 19,
	Defense = 4,
	Willpower = 19,
	LootDropChance = 50,
	PoisonChance = 45,
	CharmChance = 15,
})

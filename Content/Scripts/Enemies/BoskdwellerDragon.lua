LoadGameObject("Dragon")

-- The boskdweller dragon: a green dragon of the deep woods that fights among the trees with its wings more than its fire.
BoskdwellerDragon = Dragon:New({
	Tier = 5,
	Fortitude = 30,
	Defense = 4,
	Willpower = 20,
	LootDropChance = 50,
	BreathChance = 25,
	GlareChance = 25,
})

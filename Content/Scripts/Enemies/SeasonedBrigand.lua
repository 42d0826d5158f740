LoadGameObject("Bandit")

-- The seasoned brigand: an old hand of the road who has robbed for twenty years and knows exactly where the knife goes.
SeasonedBrigand = Bandit:New({
	Tier = 3,
	Fortitude = 16,
	Defense = 3,
	Willpower = 13,
	FizzleChance = 5,
	LootDropChance = 40,
})

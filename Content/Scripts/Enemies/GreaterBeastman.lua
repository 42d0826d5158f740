LoadGameObject("Beastman")

-- The greater beastman: the chief of a beastman herd, a great horned brute that rages as soon as the fight turns against it.
GreaterBeastman = Beastman:New({
	Tier = 4,
	Fortitude = 26,
	Defense = 4,
	Willpower = 18,
	FizzleChance = 10,
	LootDropChance = 45,
	RageAt = 60,
})

LoadGameObject("Beastman")

-- The man-eating beastman: a beastman that has taken to hunting travellers, strong with the meat of them.
ManEatingBeastman = Beastman:New({
	Tier = 3,
	Fortitude = 24,
	Defense = 3,
	Willpower = 16,
	FizzleChance = 5,
	LootDropChance = 40,
})

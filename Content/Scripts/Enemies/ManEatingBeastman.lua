LoadGameObject("Beastman")

-- The man-eating beastman: a beastman that has taken to hunting travellers, strong with the meat of them.
ManEatingBeastman = Beastman:New({
	Tier = 3,
	Fortitude = 21,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 40,
})

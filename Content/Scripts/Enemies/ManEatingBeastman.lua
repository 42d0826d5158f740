LoadGameObject("Beastman")

-- The man-eating beastman: a beastman that has taken to hunting travellers, strong with the meat of them.
ManEatingBeastman = Beastman:New({
	Tier = 3,
	Fortitude = 27,
	Defense = 3,
	Willpower = 9,
	LootDropChance = 40,
})

LoadGameObject("Beastman")

-- The feral beastman: a half-wild beastman that has never known its herd; it rages at the first wound.
FeralBeastman = Beastman:New({
	Tier = 2,
	Fortitude = 22,
	Defense = 3,
	Willpower = 13,
	LootDropChance = 35,
	RageAt = 80,
})

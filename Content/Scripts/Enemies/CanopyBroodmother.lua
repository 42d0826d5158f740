LoadGameObject("SpiderQueen")

-- The canopy broodmother: a tree spider that waits in the leaves and drops on those who pass beneath, striking before they can raise a hand.
CanopyBroodmother = SpiderQueen:New({
	Tier = 4,
	Fortitude = 20,
	Defense = 4,
	Willpower = 15,
	FizzleChance = 10,
	LootDropChance = 45,
	Ambusher = true,
})

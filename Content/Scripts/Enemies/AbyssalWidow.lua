LoadGameObject("SpiderQueen")

-- The abyssal widow: a black widow of the pits whose every bite adds more venom to the last.
AbyssalWidow = SpiderQueen:New({
	Tier = 6,
	Fortitude = 33,
	Defense = 5,
	Willpower = 20,
	FortitudeDamage = 1,
	LootDropChance = 55,
	StacksVenom = true,
	GraspEvery = 5,
})

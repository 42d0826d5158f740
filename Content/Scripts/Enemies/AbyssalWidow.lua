LoadGameObject("SpiderQueen")

-- The abyssal widow: a black widow of the pits whose every bite adds more venom to the last.
AbyssalWidow = SpiderQueen:New({
	Tier = 6,
	Fortitude = 30,
	Defense = 7,
	Willpower = 16,
	LootDropChance = 55,
	StacksVenom = true,
	GraspEvery = 5,
})

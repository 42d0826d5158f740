LoadGameObject("Skeleton")

-- The skeleton blackguard: a dead knight still in his blackened plate, whose armour must be broken along with his bones.
SkeletonBlackguard = Skeleton:New({
	Tier = 4,
	Fortitude = 22,
	Defense = 5,
	Willpower = 0,
	FizzleChance = 5,
	LootDropChance = 45,
})

LoadGameObject("Skeleton")

-- The skeletal brute: the huge bones of a champion that guard the chest of the blighted sepulcher in chapter 2; slow, heavy and hard to break.
SkeletalBrute = Skeleton:New({
	Tier = 3,
	Fortitude = 25,
	Defense = 3,
	Willpower = 0,
	LootDropChance = 40,
})

LoadGameObject("Skeleton")

-- The risen skeleton: the dead warrior who rises from its bier in the aboriginal crypt in chapter 2 to guard the creation myth scroll.
RisenSkeleton = Skeleton:New({
	Tier = 2,
	Fortitude = 24,
	Defense = 3,
	Willpower = 0,
	LootDropChance = 35,
})

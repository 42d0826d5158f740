LoadGameObject("Skeleton")

-- The possessed skeleton: the second of the three guardians of the cursed pass, bones driven by a spirit that has climbed inside them; unlike its kin it has a mind, and the mind can be broken.
PossessedSkeleton = Skeleton:New({
	Tier = 4,
	Fortitude = 18,
	Defense = 4,
	Willpower = 11,
	LootDropChance = 45,
	-- The spirit inside gives it the mind its kin lack.
	PassiveSkills = { },
})

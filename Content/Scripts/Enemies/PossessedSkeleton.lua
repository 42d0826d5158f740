LoadGameObject("Skeleton")

-- The possessed skeleton: the second of the three guardians of the cursed pass, bones driven by a spirit that has climbed inside them; unlike its kin it has a mind, and the mind can be broken.
-- Its blows are those of a young skeleton's tier: it comes second of three, with no rest between.
PossessedSkeleton = Skeleton:New({
	Tier = 2,
	Fortitude = 16,
	Defense = 4,
	Willpower = 11,
	LootDropChance = 45,
	-- The spirit inside gives it the mind its kin lack.
	PassiveSkills = { },
})

LoadGameObject("SpiderQueen")

-- The ancient broodmother: mother of every spider of the high Wastes, huge and slow, who binds her prey every third turn; she falls only when two of her pools are spent.
AncientBroodmother = SpiderQueen:New({
	Tier = 7,
	Fortitude = 36,
	Defense = 5,
	Willpower = 20,
	LootDropChance = 70,
	PassiveSkills = { "Formidable" },
	GraspEvery = 3,
})

LoadGameObject("Witch")

-- The maid of spite: a young witch full of grudges, who throws her strongest curse at every chance.
MaidOfSpite = Witch:New({
	Tier = 3,
	Fortitude = 13,
	Defense = 4,
	Willpower = 13,
	LootDropChance = 40,
	CurseChance = 75,
	PoisonChance = 15,
})

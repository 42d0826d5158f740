LoadGameObject("Witch")

-- The maid of spite: a young witch full of grudges, who throws her strongest curse at every chance.
MaidOfSpite = Witch:New({
	Tier = 3,
	Fortitude = 17,
	Defense = 3,
	Willpower = 18,
	LootDropChance = 40,
	CurseChance = 60,
	PoisonChance = 15,
})

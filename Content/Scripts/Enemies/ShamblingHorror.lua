LoadGameObject("EldritchHorror")

-- The shambling horror: a slow, sagging horror that drags its bulk after its prey and seldom cries out.
ShamblingHorror = EldritchHorror:New({
	Tier = 4,
	Fortitude = 33,
	Defense = 4,
	Willpower = 12,
	FizzleChance = 5,
	LootDropChance = 45,
	ShriekChance = 20,
})

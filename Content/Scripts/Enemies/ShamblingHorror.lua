LoadGameObject("EldritchHorror")

-- The shambling horror: a slow, sagging horror that drags its bulk after its prey and seldom cries out.
ShamblingHorror = EldritchHorror:New({
	Tier = 4,
	Fortitude = 28,
	Defense = 4,
	Willpower = 18,
	FizzleChance = 5,
	LootDropChance = 45,
	ShriekChance = 20,
})

LoadGameObject("Dragon")

-- The skydarter dragon: a small, swift dragon that darts in twice before its foe can turn.
SkydarterDragon = Dragon:New({
	Tier = 5,
	Fortitude = 26,
	Defense = 3,
	Willpower = 17,
	LootDropChance = 50,
	Swiftness = 35,
})

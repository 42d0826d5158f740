LoadGameObject("Dragon")

-- The skydarter dragon: a small, swift dragon that darts in twice before its foe can turn.
SkydarterDragon = Dragon:New({
	Tier = 5,
	Fortitude = 21,
	Defense = 5,
	Willpower = 11,
	LootDropChance = 50,
	Swiftness = 35,
})

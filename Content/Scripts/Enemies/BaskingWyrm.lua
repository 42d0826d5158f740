LoadGameObject("Wyrm")

-- The basking wyrm: a lazy wyrm sunning itself on the rocks, slow to wake and slower to strike true.
BaskingWyrm = Wyrm:New({
	Tier = 3,
	Fortitude = 28,
	Defense = 3,
	Willpower = 16,
	FizzleChance = 10,
	LootDropChance = 40,
})

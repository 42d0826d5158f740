LoadGameObject("Bandit")

-- The burly brigand: the second of the two brigands of the sanctuary road, who steps in with a cudgel the moment his partner falls.
Brigand2Enemy = Bandit:New({
	GUINode = "Brigand2EnemyNode",
	Tier = 2,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	FizzleChance = 20,
	LootDropChance = 35,
	OpensWithBackstab = false,
})

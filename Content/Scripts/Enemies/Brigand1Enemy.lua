LoadGameObject("Bandit")

-- The scrawny brigand: the first of the two brigands who hold the sanctuary road in chapter 3, quick with a knife and fought before his partner.
Brigand1Enemy = Bandit:New({
	GUINode = "Brigand1EnemyNode",
	Tier = 2,
	Fortitude = 17,
	Defense = 3,
	Willpower = 10,
	FizzleChance = 20,
	LootDropChance = 35,
	OpensWithBackstab = false,
})

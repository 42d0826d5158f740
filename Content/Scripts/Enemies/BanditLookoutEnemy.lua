LoadGameObject("Bandit")

-- The bandit lookout: the sentry of the bandit stronghold in chapter 3, lightly clad for speed, who strikes from the rocks before the hero sees him.
BanditLookoutEnemy = Bandit:New({
	GUINode = "BanditLookoutEnemyNode",
	Tier = 3,
	Fortitude = 20,
	Defense = 2,
	Willpower = 13,
	FizzleChance = 5,
	LootDropChance = 40,
})

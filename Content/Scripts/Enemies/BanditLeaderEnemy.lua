LoadGameObject("Bandit")

-- The bandit leader: the chief of the bandit stronghold in chapter 3, who faces the hero openly and answers every heavy wound with a harder blow; beaten at last with the kill button.
BanditLeaderEnemy = Bandit:New({
	GUINode = "BanditLeaderEnemyNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 15,
	FizzleChance = 5,
	LootDropChance = 45,
	PassiveSkills = { "Vengeance" },
	Ambusher = false,
	OpensWithBackstab = false,
})

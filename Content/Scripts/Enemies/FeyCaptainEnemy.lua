LoadGameObject("MalignantFey")

-- The fey captain: a captain of the fey host in leaf-green mail, who meets a foe face to face instead of from hiding.
FeyCaptainEnemy = MalignantFey:New({
	GUINode = "FeyCaptainEnemyNode",
	Tier = 4,
	Fortitude = 31,
	Defense = 4,
	Willpower = 18,
	LootDropChance = 45,
	Ambusher = false,
	CharmChance = 30,
})

LoadGameObject("Bandit")

-- Placeholder: the real content of this script arrives with the content issues.
BanditLeaderEnemy = Bandit:New({
	GUINode = "BanditLeaderEnemyNode",
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
})

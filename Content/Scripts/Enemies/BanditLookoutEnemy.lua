LoadGameObject("Bandit")

-- Placeholder: the real content of this script arrives with the content issues.
BanditLookoutEnemy = Bandit:New({
	GUINode = "BanditLookoutEnemyNode",
	Tier = 2,
	Fortitude = 14,
	Defense = 2,
	Willpower = 8,
})

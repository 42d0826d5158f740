LoadGameObject("Bandit")

-- Placeholder: the real content of this script arrives with the content issues.
Brigand1Enemy = Bandit:New({
	GUINode = "Brigand1EnemyNode",
	Tier = 1,
	Fortitude = 10,
	Defense = 1,
	Willpower = 6,
})

LoadGameObject("MalignantFey")

-- Placeholder: the real content of this script arrives with the content issues.
FeyCaptainEnemy = MalignantFey:New({
	GUINode = "FeyCaptainEnemyNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 12,
})

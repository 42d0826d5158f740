LoadGameObject("FeralLunatic")

-- The solivagant cannibal: a lone man-eater who roams the moors, big and starving, who flails like a storm.
SolivagantCannibal = FeralLunatic:New({
	Tier = 3,
	Fortitude = 24,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 40,
})

LoadGameObject("CultistOfCasparos")

-- The unholy zealot: a cultist burning with the sorcerer's cause, who strikes far more often than he casts and seldom stops to ward himself.
UnholyZealot = CultistOfCasparos:New({
	GUINode = "CultistOfCasparosNode",
	Tier = 3,
	Fortitude = 28,
	Defense = 3,
	Willpower = 14,
	LootDropChance = 40,
	StrikeChance = 75,
	CircleAt = 25,
	Blessings = 1,
})

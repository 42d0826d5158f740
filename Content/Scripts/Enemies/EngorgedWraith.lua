LoadGameObject("Wraith")

-- The engorged wraith: the wraith that stalks the camp on each of the three nights in the high Wastes in chapter 5, fat with stolen warmth; a night's fight, won or lost, is followed by the next.
EngorgedWraith = Wraith:New({
	Tier = 6,
	Fortitude = 32,
	Defense = 4,
	Willpower = 20,
	LootDropChance = 55,
})

LoadGameObject("Wraith")

-- The bloodgorged wraith: the last of the three guardians of the cursed pass, a wraith swollen red with the warmth it has drunk, met after the two others without a rest between.
BloodgorgedWraith = Wraith:New({
	Tier = 5,
	Fortitude = 26,
	Defense = 3,
	Willpower = 17,
	LootDropChance = 50,
})

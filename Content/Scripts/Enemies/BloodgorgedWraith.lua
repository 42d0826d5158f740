LoadGameObject("Wraith")

-- The bloodgorged wraith: the last of the three guardians of the cursed pass, a wraith swollen red with the warmth it has drunk, met after the two others without a rest between.
-- A wraith of the river country's tier: it comes last of three, to a hero the two others wore down.
BloodgorgedWraith = Wraith:New({
	Tier = 4,
	Fortitude = 20,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 50,
})

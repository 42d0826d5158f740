LoadGameObject("FoultongueWitch")

-- The foultongue matron: the eldest of the foultongue witches, mother of the coven, whose mind refills as fast as it is drained.
FoultongueMatron = FoultongueWitch:New({
	Tier = 6,
	Fortitude = 32,
	Defense = 6,
	Willpower = 28,
	FortitudeDamage = 1,
	LootDropChance = 55,
	PassiveSkills = { "Meditation(II)" },
	CurseChance = 60,
})

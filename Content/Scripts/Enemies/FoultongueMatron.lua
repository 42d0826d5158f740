LoadGameObject("FoultongueWitch")

-- The foultongue matron: the eldest of the foultongue witches, mother of the coven; she falls only when two of her pools are spent.
FoultongueMatron = FoultongueWitch:New({
	Tier = 6,
	Fortitude = 29,
	Defense = 10,
	Willpower = 29,
	LootDropChance = 55,
	PassiveSkills = { "Formidable" },
	CurseChance = 60,
})

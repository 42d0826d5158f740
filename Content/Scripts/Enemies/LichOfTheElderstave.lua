LoadGameObject("Lich")

-- The lich of the elderstave: the dead sorcerer who carved the first elder staves, oldest of the liches, who pays back every heavy wound with a harder spell.
LichOfTheElderstave = Lich:New({
	Tier = 8,
	Fortitude = 30,
	Defense = 7,
	Willpower = 30,
	LootDropChance = 100,
	PassiveSkills = { "Vengeance(II)" },
})

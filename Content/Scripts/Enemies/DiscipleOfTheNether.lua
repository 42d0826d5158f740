LoadGameObject("CultistOfCasparos")

-- The disciple of the nether: a cult caster taught by the sorcerer himself, who tears at the mind and wards himself early.
DiscipleOfTheNether = CultistOfCasparos:New({
	Tier = 4,
	Fortitude = 15,
	Defense = 5,
	Willpower = 16,
	LootDropChance = 45,
	StrikeChance = 25,
	CircleAt = 70,
	Blessings = 1,
})

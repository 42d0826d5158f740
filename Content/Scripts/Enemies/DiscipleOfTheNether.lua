LoadGameObject("CultistOfCasparos")

-- The disciple of the nether: a cult caster taught by the sorcerer himself, who tears at the mind and wards himself early.
DiscipleOfTheNether = CultistOfCasparos:New({
	GUINode = "CultistOfCasparosNode",
	Tier = 4,
	Fortitude = 16,
	Defense = 4,
	Willpower = 23,
	FizzleChance = 5,
	LootDropChance = 45,
	StrikeChance = 25,
	CircleAt = 70,
	Blessings = 1,
})

LoadGameObject("Dragon")

-- The embermaw dragon: a red dragon with a furnace for a throat, bulky and slow to guard, that breathes fire every other turn.
EmbermawDragon = Dragon:New({
	Tier = 6,
	Fortitude = 40,
	Defense = 5,
	Willpower = 22,
	FortitudeDamage = 1,
	LootDropChance = 55,
	BreathEveryOtherTurn = true,
	BreathChance = 20,
})

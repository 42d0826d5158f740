LoadGameObject("Dragon")

-- The embermaw dragon: a red dragon with a furnace for a throat, bulky and slow to guard, that breathes fire every other turn.
EmbermawDragon = Dragon:New({
	Tier = 6,
	Fortitude = 45,
	Defense = 6,
	Willpower = 16,
	LootDropChance = 55,
	BreathEveryOtherTurn = true,
	BreathChance = 20,
})

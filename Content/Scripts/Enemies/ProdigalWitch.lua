LoadGameObject("Witch")

-- The prodigal witch: a witch come home to her village after years away, with little but small hexes to show for it.
ProdigalWitch = Witch:New({
	Tier = 2,
	Fortitude = 17,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 35,
	CurseChance = 25,
})

LoadGameObject("Witch")

-- The elderstave witch: a witch who carries a staff of elder wood and curses more often than she hexes.
ElderstaveWitch = Witch:New({
	Tier = 5,
	Fortitude = 19,
	Defense = 4,
	Willpower = 19,
	LootDropChance = 50,
	CurseChance = 50,
})

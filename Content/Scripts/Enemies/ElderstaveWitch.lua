LoadGameObject("Witch")

-- The elderstave witch: a witch who carries a staff of elder wood that drives her curses deeper into the mind.
ElderstaveWitch = Witch:New({
	Tier = 5,
	Fortitude = 18,
	Defense = 6,
	Willpower = 18,
	WillpowerDamage = 1,
	LootDropChance = 50,
	CurseChance = 65,
})

LoadGameObject("Fortitude")

-- A free stat skill taught by potions of the mind: one Willpower point per level while slotted.
Willpower = Fortitude:New({
	Icon = "Willpower.png",
	Stat = "Willpower",
	PointsPerLevel = 1,
})

LoadGameObject("Fortitude")

-- A free stat skill taught by elixirs of fortune: one Luck point per level while slotted, for loot
-- and place rolls.
Luck = Fortitude:New({
	Icon = "Luck.png",
	Stat = "Luck",
	PointsPerLevel = 1,
})

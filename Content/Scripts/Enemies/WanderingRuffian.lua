LoadGameObject("Bandit")

-- The wandering ruffian: a roadside thug who picks a quarrel openly instead of lying in wait.
WanderingRuffian = Bandit:New({
	Tier = 1,
	Fortitude = 26,
	Defense = 2,
	Willpower = 12,
	LootDropChance = 30,
	Ambusher = false,
	OpensWithBackstab = false,
})

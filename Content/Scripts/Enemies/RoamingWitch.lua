LoadGameObject("Witch")

-- The roaming witch: a witch who wanders the lanes selling charms, and works them on anyone who will not buy.
RoamingWitch = Witch:New({
	Tier = 2,
	Fortitude = 17,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 35,
	CharmChance = 40,
	PoisonChance = 15,
})

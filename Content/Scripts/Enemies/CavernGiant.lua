LoadGameObject("Giant")

-- The cavern giant: a giant of the deep caverns, plated in rock, who breaks armour more often than he tramples.
CavernGiant = Giant:New({
	Tier = 5,
	Fortitude = 31,
	Defense = 8,
	Willpower = 14,
	LootDropChance = 50,
	DemolishEvery = 3,
})

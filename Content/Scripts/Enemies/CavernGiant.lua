LoadGameObject("Giant")

-- The cavern giant: a giant of the deep caverns, plated in rock, who breaks armour more often than he tramples.
CavernGiant = Giant:New({
	Tier = 5,
	Fortitude = 33,
	Defense = 6,
	Willpower = 20,
	LootDropChance = 50,
	DemolishEvery = 3,
})

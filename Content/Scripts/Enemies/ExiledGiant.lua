LoadGameObject("Giant")

-- The exiled giant: a giant cast out by his clan, who sold his plates and kept his anger; more body than armour.
ExiledGiant = Giant:New({
	Tier = 4,
	Fortitude = 26,
	Defense = 4,
	Willpower = 18,
	LootDropChance = 45,
	-- Without his clan's craft he seldom thinks to break armour.
	DemolishEvery = 6,
})

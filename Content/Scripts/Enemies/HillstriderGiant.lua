LoadGameObject("Giant")

-- The hillstrider giant: a giant of the hills who strides over walls and trusts his bulk more than his plates.
HillstriderGiant = Giant:New({
	Tier = 5,
	Fortitude = 32,
	Defense = 4,
	Willpower = 20,
	LootDropChance = 50,
	DemolishEvery = 5,
})

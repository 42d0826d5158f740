-- A bracelet of living vine that never wilts: four points of Fortitude and three of Willpower.
EnchantedVineBracelet = Item:New({
	Description = "EnchantedVineBracelet_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 280,
	Fortitude = 4,
	Willpower = 3,
	StackMax = 1,
	Icon = "EnchantedVineBracelet.png",
	GUINode = "EnchantedVineBraceletNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

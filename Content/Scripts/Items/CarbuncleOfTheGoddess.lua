-- The goddess's red carbuncle, hidden in the Vault of Tithes; the dearest valuable there is.
CarbuncleOfTheGoddess = Item:New({
	Description = "CarbuncleOfTheGoddess_DESC",
	Type = "valuable",
	Tier = 4,
	Price = 2000,
	Icon = "CarbuncleOfTheGoddess.png",
	GUINode = "CarbuncleOfTheGoddessNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

-- The red stone Roth took from the Vault of Tithes and gives up in chapter 4; in chapter 5 it proves glass
-- and is thrown away. A story item: tier 0, so no random pick draws it and no merchant buys it; it cannot
-- be burned, crafted or destroyed.
CarbuncleOfTheGoddess = Item:New({
	Description = "CarbuncleOfTheGoddess_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "CarbuncleOfTheGoddess.png",
	GUINode = "CarbuncleOfTheGoddessNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

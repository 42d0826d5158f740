-- A headdress of gold-plated leaves: three points of Willpower and a point of Luck.
GoldPlatedHeaddress = Item:New({
	Description = "GoldPlatedHeaddress_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 150,
	Willpower = 3,
	Luck = 1,
	StackMax = 1,
	Icon = "GoldPlatedHeaddress.png",
	GUINode = "GoldPlatedHeaddressNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

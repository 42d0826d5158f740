-- A bracelet of milky opals: five points of Willpower and a point of Luck.
OpalBracelet = Item:New({
	Description = "OpalBracelet_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 300,
	Willpower = 5,
	Luck = 1,
	StackMax = 1,
	Icon = "OpalBracelet.png",
	GUINode = "OpalBraceletNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

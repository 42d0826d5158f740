-- A plain band from the chest in the Blighted Sepulcher: a point of Willpower and one of Fortitude.
PlainRing = Item:New({
	Description = "PlainRing_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 1,
	Price = 30,
	Willpower = 1,
	Fortitude = 1,
	StackMax = 1,
	Icon = "PlainRing.png",
	GUINode = "PlainRingNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

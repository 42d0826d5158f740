-- A plain pendant blessed for good health: nine points of Fortitude.
GoodHealthPendant = Item:New({
	Description = "GoodHealthPendant_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 300,
	Fortitude = 9,
	StackMax = 1,
	Icon = "GoodHealthPendant.png",
	GUINode = "GoodHealthPendantNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

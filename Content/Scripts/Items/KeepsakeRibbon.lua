-- A faded ribbon kept for someone's sake: a point of Fortitude and a point of Luck.
KeepsakeRibbon = Item:New({
	Description = "KeepsakeRibbon_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 1,
	Price = 35,
	Fortitude = 1,
	Luck = 1,
	StackMax = 1,
	Icon = "KeepsakeRibbon.png",
	GUINode = "KeepsakeRibbonNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

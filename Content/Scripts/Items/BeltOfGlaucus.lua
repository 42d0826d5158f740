-- The broad belt of Glaucus the wrestler: six points of Fortitude.
BeltOfGlaucus = Item:New({
	Description = "BeltOfGlaucus_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 150,
	Fortitude = 6,
	StackMax = 1,
	Icon = "BeltOfGlaucus.png",
	GUINode = "BeltOfGlaucusNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

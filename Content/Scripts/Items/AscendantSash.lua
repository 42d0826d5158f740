-- A sash of the ascendant order: three points of Fortitude and two of Willpower.
AscendantSash = Item:New({
	Description = "AscendantSash_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 160,
	Fortitude = 3,
	Willpower = 2,
	StackMax = 1,
	Icon = "AscendantSash.png",
	GUINode = "AscendantSashNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

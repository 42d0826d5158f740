-- A bronze choker from the chest in the Blighted Sepulcher: two points of Willpower.
BronzeChoker = Item:New({
	Description = "BronzeChoker_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 1,
	Price = 45,
	Willpower = 2,
	StackMax = 1,
	Icon = "BronzeChoker.png",
	GUINode = "BronzeChokerNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

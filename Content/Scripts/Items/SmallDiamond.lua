-- A small clear diamond.
SmallDiamond = Item:New({
	Description = "SmallDiamond_DESC",
	Type = "valuable",
	Tier = 1,
	Price = 140,
	Icon = "SmallDiamond.png",
	GUINode = "SmallDiamondNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

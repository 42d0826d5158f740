-- A charm of bright feathers and beads: six points of Fortitude.
VivacityCharm = Item:New({
	Description = "VivacityCharm_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 140,
	Fortitude = 6,
	StackMax = 1,
	Icon = "VivacityCharm.png",
	GUINode = "VivacityCharmNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

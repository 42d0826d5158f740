-- A traveller's cloak and jerkin: a point of Defense and a point of Luck on the road.
WayfarerGarb = Item:New({
	Description = "WayfarerGarb_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 1,
	Price = 40,
	Defense = 1,
	Luck = 1,
	StackMax = 1,
	Icon = "WayfarerGarb.png",
	GUINode = "WayfarerGarbNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

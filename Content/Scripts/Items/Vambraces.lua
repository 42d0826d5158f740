-- A quilted jacket with leather vambraces: a point of Defense and one of Fortitude.
Vambraces = Item:New({
	Description = "Vambraces_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 1,
	Price = 50,
	Defense = 1,
	Fortitude = 1,
	StackMax = 1,
	Icon = "Vambraces.png",
	GUINode = "VambracesNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

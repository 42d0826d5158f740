-- A coat of tough grey ogre hide: a point of Defense and four of Fortitude.
OgrehideCoat = Item:New({
	Description = "OgrehideCoat_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 2,
	Price = 150,
	Defense = 1,
	Fortitude = 4,
	StackMax = 1,
	Icon = "OgrehideCoat.png",
	GUINode = "OgrehideCoatNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

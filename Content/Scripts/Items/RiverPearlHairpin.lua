-- A hairpin set with a river pearl: three points of Willpower and one of Fortitude.
RiverPearlHairpin = Item:New({
	Description = "RiverPearlHairpin_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 140,
	Willpower = 3,
	Fortitude = 1,
	StackMax = 1,
	Icon = "RiverPearlHairpin.png",
	GUINode = "RiverPearlHairpinNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

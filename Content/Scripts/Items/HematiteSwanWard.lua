-- A swan carved from dark hematite, one of a pair: a point of Defense and three of Fortitude. With
-- its white twin, the TourmalineSwanWard, the amalgamation device makes a TwinSwansWard.
HematiteSwanWard = Item:New({
	Description = "HematiteSwanWard_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 170,
	Defense = 1,
	Fortitude = 3,
	StackMax = 1,
	Icon = "HematiteSwanWard.png",
	GUINode = "HematiteSwanWardNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

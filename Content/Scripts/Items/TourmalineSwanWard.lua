-- A swan carved from pale tourmaline, one of a pair: two points of Willpower and three of
-- Fortitude. With its dark twin, the HematiteSwanWard, the amalgamation device makes a
-- TwinSwansWard.
TourmalineSwanWard = Item:New({
	Description = "TourmalineSwanWard_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 170,
	Willpower = 2,
	Fortitude = 3,
	StackMax = 1,
	Icon = "TourmalineSwanWard.png",
	GUINode = "TourmalineSwanWardNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

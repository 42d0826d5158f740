-- The two swan wards joined at the amalgamation device: Fortitude and Willpower, and three points of
-- Defense while no drain weighs on its wearer (TwinSwansWardEffect).
TwinSwansWard = Item:New({
	Description = "TwinSwansWard_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 4,
	Price = 800,
	Fortitude = 3,
	Willpower = 2,
	WornEffect = "TwinSwansWardEffect",
	StackMax = 1,
	Icon = "TwinSwansWard.png",
	GUINode = "TwinSwansWardNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

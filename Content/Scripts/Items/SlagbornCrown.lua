-- A crown cast at the amalgamation device from three unearthly slags: Fortitude and Willpower, and
-- each of the foe's pools that has been hurt adds a point to every damage stat of its wearer, up to
-- three (SlagbornCrownEffect).
SlagbornCrown = Item:New({
	Description = "SlagbornCrown_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 4,
	Price = 900,
	Fortitude = 3,
	Willpower = 3,
	WornEffect = "SlagbornCrownEffect",
	StackMax = 1,
	Icon = "SlagbornCrown.png",
	GUINode = "SlagbornCrownNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

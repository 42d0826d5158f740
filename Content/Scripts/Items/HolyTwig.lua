-- A twig from a holy tree that never dries out; one of the three things the amalgamation device
-- makes a MasterStaffOfInhibition from.
HolyTwig = Item:New({
	Description = "HolyTwig_DESC",
	Type = "misc",
	Tier = 2,
	Price = 35,
	StackMax = 3,
	Icon = "HolyTwig.png",
	GUINode = "HolyTwigNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})

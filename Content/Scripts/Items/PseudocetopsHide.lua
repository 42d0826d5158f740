-- The thick hide of a pseudocetops, a slow beast of the deep fens: two
-- points of Defense and three of Fortitude, and a point less of Willpower.
PseudocetopsHide = Item:New({
	Description = "PseudocetopsHide_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 2,
	Price = 170,
	Defense = 2,
	Fortitude = 3,
	Willpower = -1,
	StackMax = 1,
	Icon = "PseudocetopsHide.png",
	GUINode = "PseudocetopsHideNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

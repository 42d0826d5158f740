-- The white robe of an exalted priest: six points of Willpower and one of Defense.
RobeOfTheExalted = Item:New({
	Description = "RobeOfTheExalted_DESC",
	Type = "garb",
	Subtype = "robe",
	Tier = 4,
	Price = 850,
	Willpower = 6,
	Defense = 1,
	StackMax = 1,
	Icon = "RobeOfTheExalted.png",
	GUINode = "RobeOfTheExaltedNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

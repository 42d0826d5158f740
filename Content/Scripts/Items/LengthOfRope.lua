-- A coil of good hemp rope, which some scripted events ask for (a trapped adventurer).
LengthOfRope = Item:New({
	Description = "LengthOfRope_DESC",
	Type = "misc",
	Tier = 1,
	Price = 10,
	StackMax = 2,
	Icon = "LengthOfRope.png",
	GUINode = "LengthOfRopeNode",
})

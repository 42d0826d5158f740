-- A leather jerkin with braces at the wrists: a point of Defense and two of Fortitude. With a
-- LightningInABottle at the amalgamation device they become GalvanizedBracers.
LeatherBraces = Item:New({
	Description = "LeatherBraces_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 1,
	Price = 45,
	Defense = 1,
	Fortitude = 2,
	StackMax = 1,
	Icon = "LeatherBraces.png",
	GUINode = "LeatherBracesNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

-- Close-fitting dark leathers for killing in the night: two points of Defense and one of
-- FortitudeDamage.
AssassinsGarb = Item:New({
	Description = "AssassinsGarb_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 3,
	Price = 360,
	Defense = 2,
	FortitudeDamage = 1,
	StackMax = 1,
	Icon = "AssassinsGarb.png",
	GUINode = "AssassinsGarbNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

-- A fine mesh of light links worn under a duellist's coat: rank 0, two points of Defense and a
-- freer arm.
DuelistMesh = Item:New({
	Description = "DuelistMesh_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 2,
	Price = 170,
	Rank = 0,
	Defense = 2,
	FizzleChance = -5,
	StackMax = 1,
	Icon = "DuelistMesh.png",
	GUINode = "DuelistMeshNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

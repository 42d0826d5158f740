-- A key of the arcanists, cut to fit no ordinary lock: it opens an ArcaneVessel or an
-- ArcanistPuzzlebox, and is used up with it.
ArcaneKey = Item:New({
	Description = "ArcaneKey_DESC",
	Type = "misc",
	Tier = 3,
	Price = 90,
	StackMax = 3,
	Icon = "ArcaneKey.png",
	GUINode = "ArcaneKeyNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

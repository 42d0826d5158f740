-- A coat of small plates riveted inside leather: rank 0, two points of Defense. With a
-- LightningInABottle at the amalgamation device it becomes a GalvanizedBrigandine.
Brigandine = Item:New({
	Description = "Brigandine_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 1,
	Price = 70,
	Rank = 0,
	Defense = 2,
	StackMax = 1,
	Icon = "Brigandine.png",
	GUINode = "BrigandineNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

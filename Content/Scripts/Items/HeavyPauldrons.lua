-- Plate harness with great shoulder guards: rank 2, four points of Defense.
HeavyPauldrons = Item:New({
	Description = "HeavyPauldrons_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
	Price = 400,
	Rank = 2,
	Defense = 4,
	StackMax = 1,
	Icon = "HeavyPauldrons.png",
	GUINode = "HeavyPauldronsNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

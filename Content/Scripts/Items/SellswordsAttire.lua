-- A sellsword's padded coat, patched many times: two points of Defense.
SellswordsAttire = Item:New({
	Description = "SellswordsAttire_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 2,
	Price = 140,
	Defense = 2,
	StackMax = 1,
	Icon = "SellswordsAttire.png",
	GUINode = "SellswordsAttireNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

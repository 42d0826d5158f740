-- A chalice of the old kings, heavy with gold.
GoldenChalice = Item:New({
	Description = "GoldenChalice_DESC",
	Type = "valuable",
	Tier = 4,
	Price = 1100,
	Icon = "GoldenChalice.png",
	GUINode = "GoldenChaliceNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

-- Furs dyed deep red in the blood of the beast that wore them: three points of Defense and four of
-- Fortitude, the finest jacket there is.
SanguineFurs = Item:New({
	Description = "SanguineFurs_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 4,
	Price = 700,
	Defense = 3,
	Fortitude = 4,
	StackMax = 1,
	Icon = "SanguineFurs.png",
	GUINode = "SanguineFursNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

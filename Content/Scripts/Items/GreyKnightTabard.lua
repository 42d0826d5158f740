-- The grey tabard of a knightly order, worn over quilted cloth: two points of Defense and three of
-- Fortitude.
GreyKnightTabard = Item:New({
	Description = "GreyKnightTabard_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 3,
	Price = 330,
	Defense = 2,
	Fortitude = 3,
	StackMax = 1,
	Icon = "GreyKnightTabard.png",
	GUINode = "GreyKnightTabardNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

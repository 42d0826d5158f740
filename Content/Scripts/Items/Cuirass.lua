-- A breastplate and backplate strapped together: rank 1, two points of Defense and one of
-- Fortitude.
Cuirass = Item:New({
	Description = "Cuirass_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 1,
	Price = 75,
	Rank = 1,
	Defense = 2,
	Fortitude = 1,
	StackMax = 1,
	Icon = "Cuirass.png",
	GUINode = "CuirassNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

-- Leather braces charged with bottled lightning at the amalgamation device: two points of Defense,
-- and every foe that hits the wearer takes a point of Fortitude from the spark
-- (GalvanizedBracersEffect).
GalvanizedBracers = Item:New({
	Description = "GalvanizedBracers_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 2,
	Price = 190,
	Defense = 2,
	WornEffect = "GalvanizedBracersEffect",
	StackMax = 1,
	Icon = "GalvanizedBracers.png",
	GUINode = "GalvanizedBracersNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

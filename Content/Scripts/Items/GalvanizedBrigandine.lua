-- A brigandine charged with bottled lightning at the amalgamation device: rank 0, three points of
-- Defense, and every foe that hits its wearer takes 2 Fortitude from the spark
-- (GalvanizedBrigandineEffect).
GalvanizedBrigandine = Item:New({
	Description = "GalvanizedBrigandine_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
	Price = 420,
	Rank = 0,
	Defense = 3,
	WornEffect = "GalvanizedBrigandineEffect",
	StackMax = 1,
	Icon = "GalvanizedBrigandine.png",
	GUINode = "GalvanizedBrigandineNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

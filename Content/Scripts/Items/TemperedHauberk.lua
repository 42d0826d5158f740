-- A long hauberk of tempered rings: rank 2, four points of Defense and one of Fortitude.
TemperedHauberk = Item:New({
	Description = "TemperedHauberk_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
	Price = 400,
	Rank = 2,
	Defense = 4,
	Fortitude = 1,
	StackMax = 1,
	Icon = "TemperedHauberk.png",
	GUINode = "TemperedHauberkNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

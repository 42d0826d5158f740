-- A druid's green mantle: a point of Defense and three of Willpower. One of the three things the
-- amalgamation device makes an ArmorOfEquilibrium from.
DruidicMantle = Item:New({
	Description = "DruidicMantle_DESC",
	Type = "garb",
	Subtype = "robe",
	Tier = 2,
	Price = 130,
	Defense = 1,
	Willpower = 3,
	StackMax = 1,
	Icon = "DruidicMantle.png",
	GUINode = "DruidicMantleNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

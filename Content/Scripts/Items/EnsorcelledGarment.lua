-- A robe embroidered with a spell in silver thread: four points of Willpower and a steadier
-- casting.
EnsorcelledGarment = Item:New({
	Description = "EnsorcelledGarment_DESC",
	Type = "garb",
	Subtype = "robe",
	Tier = 2,
	Price = 140,
	Willpower = 4,
	FizzleChance = -5,
	StackMax = 1,
	Icon = "EnsorcelledGarment.png",
	GUINode = "EnsorcelledGarmentNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

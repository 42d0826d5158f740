-- A seer's shawl woven with eyes: four points of Willpower, a point of Defense and a clearer sight.
SeersShawl = Item:New({
	Description = "SeersShawl_DESC",
	Type = "garb",
	Subtype = "robe",
	Tier = 3,
	Price = 320,
	Willpower = 4,
	Defense = 1,
	FizzleChance = -5,
	StackMax = 1,
	Icon = "SeersShawl.png",
	GUINode = "SeersShawlNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

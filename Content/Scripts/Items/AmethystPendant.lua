-- A pendant of violet amethyst that clears the head: four points of Willpower.
AmethystPendant = Item:New({
	Description = "AmethystPendant_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 140,
	Willpower = 4,
	StackMax = 1,
	Icon = "AmethystPendant.png",
	GUINode = "AmethystPendantNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

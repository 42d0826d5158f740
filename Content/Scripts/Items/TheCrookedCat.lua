-- A cursed idol of a crooked cat: Fortitude and Willpower, but it sours its owner's luck, and the
-- crafting devices refuse to work while it lies among their items.
TheCrookedCat = Item:New({
	Description = "TheCrookedCat_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 100,
	Fortitude = 4,
	Willpower = 2,
	Luck = -2,
	Cursed = true,
	StackMax = 1,
	Icon = "TheCrookedCat.png",
	GUINode = "TheCrookedCatNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

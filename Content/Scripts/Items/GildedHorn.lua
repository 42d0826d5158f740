-- A drinking horn bound in gold, carried on a strap: five points of Fortitude, one of Willpower and
-- a point of Luck.
GildedHorn = Item:New({
	Description = "GildedHorn_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 300,
	Fortitude = 5,
	Willpower = 1,
	Luck = 1,
	StackMax = 1,
	Icon = "GildedHorn.png",
	GUINode = "GildedHornNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

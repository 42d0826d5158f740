-- An amulet that feeds on curses, itself cursed: Fortitude and Willpower for a shakier hand. At the
-- amalgamation device it eats a cursed item and leaves an UnearthlySlag; the crucible will not burn
-- it beside TheCrookedCat.
CurseEater = Item:New({
	Description = "CurseEater_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 260,
	Fortitude = 3,
	Willpower = 3,
	FizzleChance = 5,
	Cursed = true,
	StackMax = 2,
	Icon = "CurseEater.png",
	GUINode = "CurseEaterNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

-- A heavy iron ring that makes its wearer feel unbeatable: eight points of Fortitude and one of
-- Willpower, cursed so that pride spoils every skill.
ArroganceRung = Item:New({
	Description = "ArroganceRung_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 330,
	Fortitude = 8,
	Willpower = 1,
	FizzleChance = 10,
	Cursed = true,
	StackMax = 1,
	Icon = "ArroganceRung.png",
	GUINode = "ArroganceRungNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

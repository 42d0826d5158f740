-- A pendant of deep-sea glass with water moving inside: four points of Willpower, and two more come
-- back at the start of each of the wearer's turns (FontOfTheDepthsEffect).
FontOfTheDepths = Item:New({
	Description = "FontOfTheDepths_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 4,
	Price = 800,
	Willpower = 4,
	Restorative = true,
	WornEffect = "FontOfTheDepthsEffect",
	StackMax = 1,
	Icon = "FontOfTheDepths.png",
	GUINode = "FontOfTheDepthsNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

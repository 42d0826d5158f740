-- A helm with a narrow slit that shows more than it should: a point of Defense, three of Willpower
-- and a steadier hand.
VisionHelmet = Item:New({
	Description = "VisionHelmet_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 330,
	Defense = 1,
	Willpower = 3,
	FizzleChance = -5,
	StackMax = 1,
	Icon = "VisionHelmet.png",
	GUINode = "VisionHelmetNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

-- A necklace of glass eyes that watch for danger: three points of Willpower and a steadier hand.
NecklaceOfEyes = Item:New({
	Description = "NecklaceOfEyes_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 160,
	Willpower = 3,
	FizzleChance = -5,
	StackMax = 1,
	Icon = "NecklaceOfEyes.png",
	GUINode = "NecklaceOfEyesNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

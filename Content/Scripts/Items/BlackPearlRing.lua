-- A ring set with a black pearl, said to bring fortune to the patient: two points of Willpower and
-- two of Luck.
BlackPearlRing = Item:New({
	Description = "BlackPearlRing_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 160,
	Willpower = 2,
	Luck = 2,
	StackMax = 1,
	Icon = "BlackPearlRing.png",
	GUINode = "BlackPearlRingNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

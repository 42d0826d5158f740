-- A sash of cloth of gold: two points of Luck and three of Willpower.
ClothOfGoldSash = Item:New({
	Description = "ClothOfGoldSash_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 350,
	Willpower = 3,
	Luck = 2,
	StackMax = 1,
	Icon = "ClothOfGoldSash.png",
	GUINode = "ClothOfGoldSashNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

-- A hat with a cinamolgus feather, the bird that nests in cinnamon: five points of Willpower and a
-- steadier hand.
CinamolgusFeatherHat = Item:New({
	Description = "CinamolgusFeatherHat_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 300,
	Willpower = 5,
	FizzleChance = -5,
	StackMax = 1,
	Icon = "CinamolgusFeatherHat.png",
	GUINode = "CinamolgusFeatherHatNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

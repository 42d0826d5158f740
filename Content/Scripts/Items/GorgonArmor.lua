-- Armour faced with a gorgon's scales, whose stare still weighs on the wearer: rank 1, three points
-- of Defense, a point less of Willpower.
GorgonArmor = Item:New({
	Description = "GorgonArmor_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 2,
	Price = 200,
	Rank = 1,
	Defense = 3,
	Willpower = -1,
	StackMax = 1,
	Icon = "GorgonArmor.png",
	GUINode = "GorgonArmorNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

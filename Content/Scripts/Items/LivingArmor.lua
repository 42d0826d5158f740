-- Plate that grows over its own cracks: rank 2, five points of Defense, and while it is worn the
-- wearer can let it close over every gap for a while (UncannyDefense).
LivingArmor = Item:New({
	Description = "LivingArmor_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 4,
	Price = 1000,
	Rank = 2,
	Defense = 5,
	Restorative = true,
	WornSkill = "UncannyDefense",
	StackMax = 1,
	Icon = "LivingArmor.png",
	GUINode = "LivingArmorNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

-- Nurturing armour steeped in a healing potion at the amalgamation device: rank 1, three points of
-- Defense, and while it is worn the wearer knows how to catch their breath in a fight (Energize).
HealingArmor = Item:New({
	Description = "HealingArmor_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
	Price = 450,
	Rank = 1,
	Defense = 3,
	Restorative = true,
	WornSkill = "Energize",
	StackMax = 1,
	Icon = "HealingArmor.png",
	GUINode = "HealingArmorNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

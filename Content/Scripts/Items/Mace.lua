-- A plain flanged mace: a point of FortitudeDamage. With two potions of hardiness at the
-- amalgamation device it becomes Intrepid.
Mace = Item:New({
	Description = "Mace_DESC",
	Type = "weapon",
	Subtype = "mace",
	Tier = 1,
	Price = 50,
	FortitudeDamage = 1,
	StackMax = 1,
	Icon = "Mace.png",
	GUINode = "MaceNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

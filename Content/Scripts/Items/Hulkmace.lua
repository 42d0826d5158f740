-- A brute's mace that crushes flesh and armour alike and hardens the arm that swings it (a point
-- of Fortitude), cursed to dull the mind of whoever lifts it.
Hulkmace = Item:New({
	Description = "Hulkmace_DESC",
	Type = "weapon",
	Subtype = "mace",
	Tier = 3,
	Price = 400,
	FortitudeDamage = 2,
	DefenseDamage = 1,
	Fortitude = 1,
	Willpower = -2,
	Cursed = true,
	StackMax = 1,
	Icon = "Hulkmace.png",
	GUINode = "HulkmaceNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

-- The robe of a cast-out sorcerer: five points of Willpower and one of WillpowerDamage, cursed to
-- feed on its wearer's body.
PariahRobe = Item:New({
	Description = "PariahRobe_DESC",
	Type = "garb",
	Subtype = "robe",
	Tier = 3,
	Price = 330,
	Willpower = 5,
	WillpowerDamage = 1,
	Fortitude = -4,
	Cursed = true,
	StackMax = 1,
	Icon = "PariahRobe.png",
	GUINode = "PariahRobeNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

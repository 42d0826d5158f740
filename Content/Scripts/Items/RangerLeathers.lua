-- A ranger's worn leathers: a point of Defense and two of Fortitude. One of the three things the
-- amalgamation device makes an ArmorOfEquilibrium from.
RangerLeathers = Item:New({
	Description = "RangerLeathers_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 1,
	Price = 65,
	Defense = 1,
	Fortitude = 2,
	StackMax = 1,
	Icon = "RangerLeathers.png",
	GUINode = "RangerLeathersNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

-- A healer's winged staff with two carved serpents: WillpowerDamage and two points of Willpower.
HallowedCaduceus = Item:New({
	Description = "HallowedCaduceus_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 2,
	Price = 200,
	WillpowerDamage = 1,
	Willpower = 2,
	StackMax = 1,
	Icon = "HallowedCaduceus.png",
	GUINode = "HallowedCaduceusNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})

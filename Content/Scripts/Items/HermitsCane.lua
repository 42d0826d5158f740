-- A hermit's knotted cane: a point of WillpowerDamage and one of Willpower.
HermitsCane = Item:New({
	Description = "HermitsCane_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 1,
	Price = 50,
	WillpowerDamage = 1,
	Willpower = 1,
	StackMax = 1,
	Icon = "HermitsCane.png",
	GUINode = "HermitsCaneNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})

-- A walking cane of living wood that still puts out leaves: WillpowerDamage, Fortitude and a point
-- of Willpower.
NaturalistCane = Item:New({
	Description = "NaturalistCane_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 3,
	Price = 350,
	WillpowerDamage = 1,
	Fortitude = 4,
	Willpower = 1,
	StackMax = 1,
	Icon = "NaturalistCane.png",
	GUINode = "NaturalistCaneNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})

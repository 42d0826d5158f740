-- A stave of elder wood, dark with age: two points of WillpowerDamage and two of Willpower.
ElderStave = Item:New({
	Description = "ElderStave_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 3,
	Price = 380,
	WillpowerDamage = 2,
	Willpower = 2,
	StackMax = 1,
	Icon = "ElderStave.png",
	GUINode = "ElderStaveNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})

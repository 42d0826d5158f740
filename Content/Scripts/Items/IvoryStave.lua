-- A white stave of carved ivory: two points of WillpowerDamage.
IvoryStave = Item:New({
	Description = "IvoryStave_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 2,
	Price = 190,
	WillpowerDamage = 2,
	StackMax = 1,
	Icon = "IvoryStave.png",
	GUINode = "IvoryStaveNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})

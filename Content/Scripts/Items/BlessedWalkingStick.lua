-- A pilgrim's stick blessed at a wayside shrine: a point of WillpowerDamage.
BlessedWalkingStick = Item:New({
	Description = "BlessedWalkingStick_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 1,
	Price = 55,
	WillpowerDamage = 1,
	StackMax = 1,
	Icon = "BlessedWalkingStick.png",
	GUINode = "BlessedWalkingStickNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})

-- A heavy key of the arcanists' masters: it opens a GreaterArcaneVessel, and is used up with it.
GreaterArcaneKey = Item:New({
	Description = "GreaterArcaneKey_DESC",
	Type = "misc",
	Tier = 4,
	Price = 180,
	StackMax = 1,
	Icon = "GreaterArcaneKey.png",
	GUINode = "GreaterArcaneKeyNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

-- A golden circlet that hums quietly: a point of Willpower, and one more comes back at the start of
-- each of the wearer's turns (AuricaEffect).
Aurica = Item:New({
	Description = "Aurica_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 170,
	Willpower = 1,
	Restorative = true,
	WornEffect = "AuricaEffect",
	StackMax = 1,
	Icon = "Aurica.png",
	GUINode = "AuricaNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

-- A soldier's charm of iron and boar's tusk: a point of FortitudeDamage and six of Fortitude.
WarfareCharm = Item:New({
	Description = "WarfareCharm_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 310,
	FortitudeDamage = 1,
	Fortitude = 6,
	StackMax = 1,
	Icon = "WarfareCharm.png",
	GUINode = "WarfareCharmNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

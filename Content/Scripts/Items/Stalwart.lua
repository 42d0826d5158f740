-- A broad guardsman's sword with a wide guard: FortitudeDamage and two points of Defense.
Stalwart = Item:New({
	Description = "Stalwart_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
	Price = 420,
	FortitudeDamage = 1,
	Defense = 2,
	StackMax = 1,
	Icon = "Stalwart.png",
	GUINode = "StalwartNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

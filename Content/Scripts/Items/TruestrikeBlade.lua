-- A straight, honest blade: two points of FortitudeDamage and three of Fortitude.
TruestrikeBlade = Item:New({
	Description = "TruestrikeBlade_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
	Price = 440,
	FortitudeDamage = 2,
	Fortitude = 3,
	StackMax = 1,
	Icon = "TruestrikeBlade.png",
	GUINode = "TruestrikeBladeNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

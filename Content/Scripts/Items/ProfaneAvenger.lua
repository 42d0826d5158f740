-- A black sword that answers every wrong with a worse one: three points of FortitudeDamage and a
-- strong arm, cursed to gnaw at its bearer's mind.
ProfaneAvenger = Item:New({
	Description = "ProfaneAvenger_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 4,
	Price = 1000,
	FortitudeDamage = 3,
	Fortitude = 5,
	Willpower = -3,
	Cursed = true,
	StackMax = 1,
	Icon = "ProfaneAvenger.png",
	GUINode = "ProfaneAvengerNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

-- A spiked morningstar painted red: two points of FortitudeDamage and one of DefenseDamage.
RedMorningstar = Item:New({
	Description = "RedMorningstar_DESC",
	Type = "weapon",
	Subtype = "mace",
	Tier = 3,
	Price = 380,
	FortitudeDamage = 2,
	DefenseDamage = 1,
	StackMax = 1,
	Icon = "RedMorningstar.png",
	GUINode = "RedMorningstarNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

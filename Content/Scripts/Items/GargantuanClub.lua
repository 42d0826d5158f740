-- A club cut from a tree trunk, too heavy for a human hand: two points of FortitudeDamage and
-- one of Fortitude, cursed to spoil every skill that needs care.
GargantuanClub = Item:New({
	Description = "GargantuanClub_DESC",
	Type = "weapon",
	Subtype = "mace",
	Tier = 2,
	Price = 160,
	FortitudeDamage = 2,
	Fortitude = 1,
	FizzleChance = 10,
	Cursed = true,
	StackMax = 1,
	Icon = "GargantuanClub.png",
	GUINode = "GargantuanClubNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

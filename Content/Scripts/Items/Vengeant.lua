-- A sword made at the amalgamation device from a voracious brand, a backstabber's dagger and sulfur:
-- two points of FortitudeDamage, and a heavy blow taken is paid back on the next one dealt, as
-- Vengeance does (VengeantEffect).
Vengeant = Item:New({
	Description = "Vengeant_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
	Price = 450,
	FortitudeDamage = 2,
	WornEffect = "VengeantEffect",
	StackMax = 1,
	Icon = "Vengeant.png",
	GUINode = "VengeantNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

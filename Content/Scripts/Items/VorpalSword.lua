-- The keenest sword in the world: three points of FortitudeDamage, and a blow of 10 or more cuts
-- through the foe's guard for a point of Defense as well (VorpalSwordEffect).
VorpalSword = Item:New({
	Description = "VorpalSword_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 4,
	Price = 1200,
	FortitudeDamage = 3,
	WornEffect = "VorpalSwordEffect",
	StackMax = 1,
	Icon = "VorpalSword.png",
	GUINode = "VorpalSwordNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

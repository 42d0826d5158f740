-- A sword polished like a looking glass: FortitudeDamage and Fortitude, and a third of every blow
-- its bearer takes is thrown back at the striker (DamageReplicationEffect).
SwordMirrors = Item:New({
	Description = "SwordMirrors_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
	Price = 400,
	FortitudeDamage = 1,
	Fortitude = 3,
	WornEffect = "DamageReplicationEffect",
	StackMax = 1,
	Icon = "SwordMirrors.png",
	GUINode = "SwordMirrorsNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

-- A mace beaten out of broken idols: two points of FortitudeDamage and a point of Fortitude, cursed
-- so that its bearer can wear no armour of any rank (PrecludeArmor).
MaceOfReforgedIdols = Item:New({
	Description = "MaceOfReforgedIdols_DESC",
	Type = "weapon",
	Subtype = "mace",
	Tier = 2,
	Price = 180,
	FortitudeDamage = 2,
	Fortitude = 1,
	Cursed = true,
	WornEffect = "PrecludeArmor",
	StackMax = 1,
	Icon = "MaceOfReforgedIdols.png",
	GUINode = "MaceOfReforgedIdolsNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

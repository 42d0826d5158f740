-- A narrow dagger of cold-forged steel that slips between plates: FortitudeDamage, and the
-- ChipShot skill while it is worn.
ColdsteelDagger = Item:New({
	Description = "ColdsteelDagger_DESC",
	Type = "weapon",
	Subtype = "dagger",
	Tier = 1,
	Price = 60,
	FortitudeDamage = 1,
	WornSkill = "ChipShot",
	StackMax = 1,
	Icon = "ColdsteelDagger.png",
	GUINode = "ColdsteelDaggerNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

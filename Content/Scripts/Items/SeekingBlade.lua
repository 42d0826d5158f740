-- A sword that finds its mark: FortitudeDamage, and nothing the wielder tries in the first turn of
-- a fight can fizzle (SeekingBladeEffect).
SeekingBlade = Item:New({
	Description = "SeekingBlade_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 2,
	Price = 200,
	FortitudeDamage = 1,
	WornEffect = "SeekingBladeEffect",
	StackMax = 1,
	Icon = "SeekingBlade.png",
	GUINode = "SeekingBladeNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

-- A plain dagger charged with a lightning wand's spark at the amalgamation device: two points of
-- FortitudeDamage, Fortitude, and a quickness that makes the wielder's skills fizzle ten in a
-- hundred less (DeftnessEffect).
DaggerOfDeftness = Item:New({
	Description = "DaggerOfDeftness_DESC",
	Type = "weapon",
	Subtype = "dagger",
	Tier = 4,
	Price = 720,
	FortitudeDamage = 2,
	Fortitude = 3,
	WornEffect = "DeftnessEffect",
	StackMax = 1,
	Icon = "DaggerOfDeftness.png",
	GUINode = "DaggerOfDeftnessNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

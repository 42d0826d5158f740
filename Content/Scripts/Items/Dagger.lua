-- A plain dagger: a point of FortitudeDamage. With a LightningWand at the amalgamation device it
-- becomes a DaggerOfDeftness.
Dagger = Item:New({
	Description = "Dagger_DESC",
	Type = "weapon",
	Subtype = "dagger",
	Tier = 1,
	Price = 45,
	FortitudeDamage = 1,
	StackMax = 1,
	Icon = "Dagger.png",
	GUINode = "DaggerNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

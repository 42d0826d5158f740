-- A crude prison blade: its first hit in each fight opens a wound that bleeds (ShankingEffect).
Shank = Item:New({
	Description = "Shank_DESC",
	Type = "weapon",
	Subtype = "dagger",
	Tier = 1,
	Price = 40,
	WornEffect = "ShankingEffect",
	StackMax = 1,
	Icon = "Shank.png",
	GUINode = "ShankNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

-- Armour made at the amalgamation device from a druid's mantle, a ranger's leathers and a golden
-- potion, balanced so that the weakest of its bearer's pools takes a point less of every blow
-- (ArmorOfEquilibriumEffect). Rank 1.
ArmorOfEquilibrium = Item:New({
	Description = "ArmorOfEquilibrium_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
	Price = 440,
	Rank = 1,
	Defense = 2,
	WornEffect = "ArmorOfEquilibriumEffect",
	StackMax = 1,
	Icon = "ArmorOfEquilibrium.png",
	GUINode = "ArmorOfEquilibriumNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

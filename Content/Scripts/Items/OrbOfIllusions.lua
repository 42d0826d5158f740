-- A glass orb full of moving shapes: at the start of every fight it shows the foe a false image of
-- its bearer, and the foe's first attack strikes only the image (OrbOfIllusionsEffect lays
-- IllusionEffect).
OrbOfIllusions = Item:New({
	Description = "OrbOfIllusions_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 180,
	WornEffect = "OrbOfIllusionsEffect",
	StackMax = 1,
	Icon = "OrbOfIllusions.png",
	GUINode = "OrbOfIllusionsNode",
	PickUpSound = "pickup_glass.ogg",
	PutDownSound = "putdown_glass.ogg",
})

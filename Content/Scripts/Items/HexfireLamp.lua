-- A lamp made at the amalgamation device from a cursed chalice and a potion of firebreath: at the
-- start of every fight its flame fills its bearer, whose blows burn for 2 more Fortitude in the
-- first four turns (HexfireLampEffect lays Firebreath).
HexfireLamp = Item:New({
	Description = "HexfireLamp_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 380,
	WornEffect = "HexfireLampEffect",
	StackMax = 1,
	Icon = "HexfireLamp.png",
	GUINode = "HexfireLampNode",
	PickUpSound = "pickup_glass.ogg",
	PutDownSound = "putdown_glass.ogg",
})

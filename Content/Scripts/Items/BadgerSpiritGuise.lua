-- A hooded coat of badger pelts worn by those who call on the badger's spirit: a point of Defense
-- and three of Fortitude.
BadgerSpiritGuise = Item:New({
	Description = "BadgerSpiritGuise_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 2,
	Price = 150,
	Defense = 1,
	Fortitude = 3,
	StackMax = 1,
	Icon = "BadgerSpiritGuise.png",
	GUINode = "BadgerSpiritGuiseNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

-- Plate as black as a starless night: rank 3, six points of Defense, cursed to cloud its wearer's
-- every skill.
PitchBlackPlate = Item:New({
	Description = "PitchBlackPlate_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 4,
	Price = 1100,
	Rank = 3,
	Defense = 6,
	FizzleChance = 5,
	Cursed = true,
	StackMax = 1,
	Icon = "PitchBlackPlate.png",
	GUINode = "PitchBlackPlateNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

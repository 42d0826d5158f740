-- Armour of scales, each the size of a shield, from something long dead: rank 3, six points of
-- Defense.
ColossusScale = Item:New({
	Description = "ColossusScale_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 4,
	Price = 1050,
	Rank = 3,
	Defense = 6,
	StackMax = 1,
	Icon = "ColossusScale.png",
	GUINode = "ColossusScaleNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

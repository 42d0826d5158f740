-- A comb cut from one piece of moonstone.
MoonstoneComb = Item:New({
	Description = "MoonstoneComb_DESC",
	Type = "valuable",
	Tier = 2,
	Price = 210,
	Icon = "MoonstoneComb.png",
	GUINode = "MoonstoneCombNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

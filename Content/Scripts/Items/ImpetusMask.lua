-- A grinning mask that turns failure into fury: after a skill fizzles, the next one deals 2 more
-- with every blow (ImpetusMaskEffect).
ImpetusMask = Item:New({
	Description = "ImpetusMask_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 180,
	WornEffect = "ImpetusMaskEffect",
	StackMax = 1,
	Icon = "ImpetusMask.png",
	GUINode = "ImpetusMaskNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

-- Lynx furs with a charm sewn into the lining: a point of Defense, a point of Fortitude and a point
-- of Luck.
EnchantedLynxFurs = Item:New({
	Description = "EnchantedLynxFurs_DESC",
	Type = "garb",
	Subtype = "jacket",
	Tier = 2,
	Price = 160,
	Defense = 1,
	Fortitude = 1,
	Luck = 1,
	StackMax = 1,
	Icon = "EnchantedLynxFurs.png",
	GUINode = "EnchantedLynxFursNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

-- A ring of good silver: two points of Willpower. In chapter 6 MerchantMarbanc takes it for the
-- silver he needs, as he would a SilverChalice.
SilverRing = Item:New({
	Description = "SilverRing_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 1,
	Price = 50,
	Willpower = 2,
	StackMax = 1,
	Icon = "SilverRing.png",
	GUINode = "SilverRingNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

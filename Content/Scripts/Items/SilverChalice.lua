-- A silver cup: one of the four exorcism items of chapter 4 (the story makes RitualTrinkets of them
-- once all four are held), and in chapter 6 the silver MerchantMarbanc takes (as he would a
-- SilverRing). Also found and sold as an ordinary valuable.
SilverChalice = Item:New({
	Description = "SilverChalice_DESC",
	Type = "valuable",
	Tier = 1,
	Price = 120,
	Icon = "SilverChalice.png",
	GUINode = "SilverChaliceNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

-- A black diamond, the crucible's rarest gift and a trade good MerchantMarbanc2 wants in chapter 6.
BlackDiamond = Item:New({
	Description = "BlackDiamond_DESC",
	Type = "valuable",
	Tier = 4,
	Price = 1500,
	Icon = "BlackDiamond.png",
	GUINode = "BlackDiamondNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

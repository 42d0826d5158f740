-- A coin of a kingdom no one remembers, from the chest in the Blighted Sepulcher.
AncientCoin = Item:New({
	Description = "AncientCoin_DESC",
	Type = "valuable",
	Tier = 1,
	Price = 90,
	Icon = "AncientCoin.png",
	GUINode = "AncientCoinNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

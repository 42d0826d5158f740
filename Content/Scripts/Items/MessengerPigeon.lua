-- A messenger pigeon in a wicker cage, bought from MerchantStableBoy in chapter 4 and sent at once
-- by the story. A story item: tier 0, free, never drawn, never destroyed.
MessengerPigeon = Item:New({
	Description = "MessengerPigeon_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "MessengerPigeon.png",
	GUINode = "MessengerPigeonNode",
})

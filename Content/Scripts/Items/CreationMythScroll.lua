-- The scroll of the creation myth from the AboriginalCrypt (chapter 2), which MerchantOlum buys at
-- its full price in chapter 3. A story item: tier 0, never drawn or destroyed, but it has a price.
CreationMythScroll = Item:New({
	Description = "CreationMythScroll_DESC",
	Type = "misc",
	Tier = 0,
	Price = 300,
	StackMax = 1,
	Destructible = false,
	Icon = "CreationMythScroll.png",
	GUINode = "CreationMythScrollNode",
	PickUpSound = "pickup_paper.ogg",
	PutDownSound = "putdown_paper.ogg",
})

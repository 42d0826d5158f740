-- A mandrake root, which the story gives at the FeyMounds or the FloweringFen in chapter 6 for
-- MerchantMarbanc. A story item: tier 0, never drawn or destroyed, though it keeps a price.
MandrakeRoot = Item:New({
	Description = "MandrakeRoot_DESC",
	Type = "misc",
	Tier = 0,
	Price = 60,
	StackMax = 1,
	Destructible = false,
	Icon = "MandrakeRoot.png",
	GUINode = "MandrakeRootNode",
})

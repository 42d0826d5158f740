-- The village's tribute for the witch of chapter 3. A story item: tier 0, never drawn, never
-- destroyed.
TributeForTheWitch = Item:New({
	Description = "TributeForTheWitch_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "TributeForTheWitch.png",
	GUINode = "TributeForTheWitchNode",
})

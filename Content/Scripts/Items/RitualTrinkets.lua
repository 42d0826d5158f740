-- The four exorcism items bound together for the rite of chapter 4 (the story makes them when all
-- four are held). A story item: tier 0, never drawn, never destroyed.
RitualTrinkets = Item:New({
	Description = "RitualTrinkets_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "RitualTrinkets.png",
	GUINode = "RitualTrinketsNode",
})

-- Estie's things, which the story gives at the start of chapter 4. A story item: tier 0, never
-- drawn, never destroyed.
EstiesBelongings = Item:New({
	Description = "EstiesBelongings_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "EstiesBelongings.png",
	GUINode = "EstiesBelongingsNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})

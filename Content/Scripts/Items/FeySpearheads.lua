-- Spearheads of the fey, one of the four exorcism items of chapter 4, given at the FeyMounds. A
-- story item: tier 0, never drawn, never destroyed.
FeySpearheads = Item:New({
	Description = "FeySpearheads_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "FeySpearheads.png",
	GUINode = "FeySpearheadsNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

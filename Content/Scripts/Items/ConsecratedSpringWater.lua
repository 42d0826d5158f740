-- Water from a consecrated spring, one of the four exorcism items of chapter 4, given at the
-- SubterraneanShrine, the HolyGrove or the SacredHill. A story item: tier 0, never destroyed.
ConsecratedSpringWater = Item:New({
	Description = "ConsecratedSpringWater_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "ConsecratedSpringWater.png",
	GUINode = "ConsecratedSpringWaterNode",
	PickUpSound = "pickup_glass.ogg",
	PutDownSound = "putdown_glass.ogg",
})

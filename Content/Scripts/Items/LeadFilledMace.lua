-- A mace with lead poured into its head: two points of FortitudeDamage and a strong arm, but its
-- weight throws off every finer skill.
LeadFilledMace = Item:New({
	Description = "LeadFilledMace_DESC",
	Type = "weapon",
	Subtype = "mace",
	Tier = 3,
	Price = 360,
	FortitudeDamage = 2,
	Fortitude = 4,
	FizzleChance = 5,
	StackMax = 1,
	Icon = "LeadFilledMace.png",
	GUINode = "LeadFilledMaceNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

-- A warding scepter grown into a master's staff with a tonic and a holy twig at the amalgamation
-- device: WillpowerDamage and Willpower, and every foe it faces is bound to fizzle more for the
-- rest of the fight (MasterStaffOfInhibitionEffect lays InhibitionEffect).
MasterStaffOfInhibition = Item:New({
	Description = "MasterStaffOfInhibition_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 4,
	Price = 900,
	WillpowerDamage = 2,
	Willpower = 2,
	WornEffect = "MasterStaffOfInhibitionEffect",
	StackMax = 1,
	Icon = "MasterStaffOfInhibition.png",
	GUINode = "MasterStaffOfInhibitionNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})

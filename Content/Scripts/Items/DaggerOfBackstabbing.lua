-- A long thin dagger for the first and only stroke: Fortitude, and Backstab while it is worn. One
-- of the three things the amalgamation device makes a Vengeant from.
DaggerOfBackstabbing = Item:New({
	Description = "DaggerOfBackstabbing_DESC",
	Type = "weapon",
	Subtype = "dagger",
	Tier = 2,
	Price = 190,
	Fortitude = 3,
	WornSkill = "Backstab",
	StackMax = 1,
	Icon = "DaggerOfBackstabbing.png",
	GUINode = "DaggerOfBackstabbingNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

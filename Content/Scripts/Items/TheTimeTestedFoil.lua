-- A duellist's foil passed from master to pupil for generations: FortitudeDamage, Fortitude and a
-- hand that rarely fails.
TheTimeTestedFoil = Item:New({
	Description = "TheTimeTestedFoil_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
	Price = 380,
	FortitudeDamage = 1,
	Fortitude = 4,
	FizzleChance = -10,
	StackMax = 1,
	Icon = "TheTimeTestedFoil.png",
	GUINode = "TheTimeTestedFoilNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

-- A longsword quenched in dragon's blood at the amalgamation device: three points of FortitudeDamage
-- and the warmth of the blood in the wielder's veins.
DragonbloodSword = Item:New({
	Description = "DragonbloodSword_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 4,
	Price = 1000,
	FortitudeDamage = 3,
	Fortitude = 4,
	StackMax = 1,
	Icon = "DragonbloodSword.png",
	GUINode = "DragonbloodSwordNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

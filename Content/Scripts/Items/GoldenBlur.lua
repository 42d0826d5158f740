-- A light gilded sword that moves faster than the eye: FortitudeDamage, a point of Fortitude and a
-- much steadier hand.
GoldenBlur = Item:New({
	Description = "GoldenBlur_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 2,
	Price = 210,
	FortitudeDamage = 1,
	Fortitude = 1,
	FizzleChance = -10,
	StackMax = 1,
	Icon = "GoldenBlur.png",
	GUINode = "GoldenBlurNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

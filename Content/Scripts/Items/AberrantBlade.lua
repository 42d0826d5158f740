-- A blade that bends the light around its edge: one point of FortitudeDamage, and every third blow
-- that lands also cuts the foe's mind for 2 Willpower (AberrantBladeEffect).
AberrantBlade = Item:New({
	Description = "AberrantBlade_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 2,
	Price = 190,
	FortitudeDamage = 1,
	WornEffect = "AberrantBladeEffect",
	StackMax = 1,
	Icon = "AberrantBlade.png",
	GUINode = "AberrantBladeNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

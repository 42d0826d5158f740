-- A red sword that cuts its wielder as surely as its foe: two points of FortitudeDamage, cursed to
-- take a point of Fortitude from the hand that swings it (RedBetrayalEffect).
RedBetrayal = Item:New({
	Description = "RedBetrayal_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 2,
	Price = 180,
	FortitudeDamage = 2,
	Cursed = true,
	WornEffect = "RedBetrayalEffect",
	StackMax = 1,
	Icon = "RedBetrayal.png",
	GUINode = "RedBetrayalNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

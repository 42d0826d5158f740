-- The sun-sword of an old order: FortitudeDamage and WillpowerDamage, and every blow at the mind
-- burns half as hard again (SoltariusEffect).
Soltarius = Item:New({
	Description = "Soltarius_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 4,
	Price = 1100,
	FortitudeDamage = 2,
	WillpowerDamage = 1,
	WornEffect = "SoltariusEffect",
	StackMax = 1,
	Icon = "Soltarius.png",
	GUINode = "SoltariusNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

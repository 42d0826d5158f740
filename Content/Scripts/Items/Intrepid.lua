-- A mace's iron reforged into a sword with two potions of hardiness: two points of FortitudeDamage,
-- and the wielder shrugs off the worst of heavy blows as Tenacity does (IntrepidEffect).
Intrepid = Item:New({
	Description = "Intrepid_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
	Price = 450,
	FortitudeDamage = 2,
	WornEffect = "IntrepidEffect",
	StackMax = 1,
	Icon = "Intrepid.png",
	GUINode = "IntrepidNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

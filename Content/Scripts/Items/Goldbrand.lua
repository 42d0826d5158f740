-- A sword that glows brighter with every victory: one point of FortitudeDamage, and one more for
-- each fight won on the current ring, up to three (GoldbrandEffect).
Goldbrand = Item:New({
	Description = "Goldbrand_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
	Price = 460,
	FortitudeDamage = 1,
	WornEffect = "GoldbrandEffect",
	StackMax = 1,
	Icon = "Goldbrand.png",
	GUINode = "GoldbrandNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

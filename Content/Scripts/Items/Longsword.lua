-- Tyrfolt's gift at the start of chapter 2, the sword the hero carries once Aeternus is gone: plain
-- good steel, FortitudeDamage and a point of Fortitude.
Longsword = Item:New({
	Description = "Longsword_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 1,
	Price = 70,
	FortitudeDamage = 1,
	Fortitude = 1,
	StackMax = 1,
	Icon = "Longsword.png",
	GUINode = "LongswordNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})

-- A champion's belt: six points of Fortitude, and while it is worn its wearer may wear armour up to
-- rank 1 (AllowArmor1).
ChampionBelt = Item:New({
	Description = "ChampionBelt_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 320,
	Fortitude = 6,
	WornEffect = "AllowArmor1",
	StackMax = 1,
	Icon = "ChampionBelt.png",
	GUINode = "ChampionBeltNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

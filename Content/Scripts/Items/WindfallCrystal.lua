-- A crystal made at the amalgamation device from the potions of mind and hardiness and a golden
-- potion: Fortitude and Willpower, three points of Luck, and beaten foes drop their loot twenty in
-- a hundred more often (WindfallCrystalEffect).
WindfallCrystal = Item:New({
	Description = "WindfallCrystal_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 4,
	Price = 800,
	Fortitude = 3,
	Willpower = 3,
	WornEffect = "WindfallCrystalEffect",
	StackMax = 1,
	Icon = "WindfallCrystal.png",
	GUINode = "WindfallCrystalNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

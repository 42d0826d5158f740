-- A diadem that gathers mana from the air: five points of Willpower and a steadier casting.
-- MerchantMarbanc2 wants one in chapter 6.
ManaDiadem = Item:New({
	Description = "ManaDiadem_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 380,
	Willpower = 5,
	FizzleChance = -5,
	StackMax = 1,
	Icon = "ManaDiadem.png",
	GUINode = "ManaDiademNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})

-- A small bright buckler strapped to the forearm: two points of Defense and three of Fortitude.
SilvergleamDefender = Item:New({
	Description = "SilvergleamDefender_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 320,
	Defense = 2,
	Fortitude = 3,
	StackMax = 1,
	Icon = "SilvergleamDefender.png",
	GUINode = "SilvergleamDefenderNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

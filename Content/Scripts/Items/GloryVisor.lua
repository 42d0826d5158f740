-- The visored helm of a famous knight: Defense and Willpower, and while it is worn its wearer may
-- wear armour up to rank 2 (AllowArmor2).
GloryVisor = Item:New({
	Description = "GloryVisor_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 340,
	Defense = 1,
	Willpower = 2,
	WornEffect = "AllowArmor2",
	StackMax = 1,
	Icon = "GloryVisor.png",
	GUINode = "GloryVisorNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

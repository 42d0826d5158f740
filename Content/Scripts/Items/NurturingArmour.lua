-- Padded armour lined with herbs: rank 1, three points of Defense and one of Fortitude. With a
-- HealingPotion at the amalgamation device it becomes HealingArmor.
NurturingArmour = Item:New({
	Description = "NurturingArmour_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
	Price = 380,
	Rank = 1,
	Defense = 3,
	Fortitude = 1,
	StackMax = 1,
	Icon = "NurturingArmour.png",
	GUINode = "NurturingArmourNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})

-- A flask of oil for keeping armour from rust; with Sulfur at the amalgamation device it makes a
-- PotionOfFirebreath.
ArmorOil = Item:New({
	Description = "ArmorOil_DESC",
	Type = "misc",
	Tier = 1,
	Price = 15,
	StackMax = 5,
	Icon = "ArmorOil.png",
	GUINode = "ArmorOilNode",
	PickUpSound = "pickup_glass.ogg",
	PutDownSound = "putdown_glass.ogg",
})

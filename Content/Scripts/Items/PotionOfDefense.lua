-- A potion of defense: two more Defense for the next three explored locations (TemporaryDefense).
PotionOfDefense = HealingPotion:New({
	Description = "PotionOfDefense_DESC",
	Tier = 3,
	Price = 80,
	StackMax = 2,
	Icon = "PotionOfDefense.png",
	GUINode = "PotionOfDefenseNode",
	Boost = "TemporaryDefense",
})

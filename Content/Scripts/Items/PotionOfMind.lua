-- A potion of mind: three more Willpower for the next three explored locations
-- (TemporaryWillpower); the first one a hero drinks also teaches the Willpower free skill. Three
-- make an ElixirOfMana at the amalgamation device.
PotionOfMind = HealingPotion:New({
	Description = "PotionOfMind_DESC",
	Tier = 3,
	Price = 80,
	StackMax = 3,
	Icon = "PotionOfMind.png",
	GUINode = "PotionOfMindNode",
	Boost = "TemporaryWillpower",
	Teaches = "Willpower",
})

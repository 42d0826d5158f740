-- A potion of invisibility: the hero slips unseen past the next three locations, whose outcomes are
-- skipped (Invisibility).
PotionOfInvisibility = HealingPotion:New({
	Description = "PotionOfInvisibility_DESC",
	Tier = 2,
	Price = 60,
	StackMax = 3,
	Icon = "PotionOfInvisibility.png",
	GUINode = "PotionOfInvisibilityNode",
	Boost = "Invisibility",
})

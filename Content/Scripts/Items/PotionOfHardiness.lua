-- A potion of hardiness: four more Fortitude for the next three explored locations
-- (TemporaryFortitude); the first one a hero drinks also teaches the Fortitude free skill. It stacks
-- to three, as the amalgamation device's recipes want: two with a Mace make Intrepid, three an
-- ElixirOfVim.
PotionOfHardiness = HealingPotion:New({
	Description = "PotionOfHardiness_DESC",
	Tier = 3,
	Price = 80,
	StackMax = 3,
	Icon = "PotionOfHardiness.png",
	GUINode = "PotionOfHardinessNode",
	Boost = "TemporaryFortitude",
	Teaches = "Fortitude",
})

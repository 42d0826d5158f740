-- A potion of firebreath: in the next fight the hero's blows burn for 2 more Fortitude in the first
-- four turns (Firebreath). Made from ArmorOil and Sulfur at the amalgamation device; with a
-- CursedChalice it makes a HexfireLamp; beside TheCrookedCat and a CurseEater in the crucible it
-- burns the cat's curse away.
PotionOfFirebreath = HealingPotion:New({
	Description = "PotionOfFirebreath_DESC",
	Tier = 2,
	Price = 50,
	StackMax = 3,
	Icon = "PotionOfFirebreath.png",
	GUINode = "PotionOfFirebreathNode",
	Boost = "Firebreath",
})

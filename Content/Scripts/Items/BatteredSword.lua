-- The hero's weapon at the start of chapter 1: a notched old sword, one point of FortitudeDamage.
BatteredSword = Item:New({
	Description = "BatteredSword_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 1,
	Price = 40,
	FortitudeDamage = 1,
	StackMax = 1,
	Icon = "BatteredSword.png",
	GUINode = "BatteredSwordNode",
})

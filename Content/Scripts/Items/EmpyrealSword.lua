-- The sword the hero finds in the tutorial's Wastes, the item of the equipment lesson: the story
-- moves on when it is wielded. One point of FortitudeDamage.
EmpyrealSword = Item:New({
	Description = "EmpyrealSword_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 4,
	Price = 0,
	FortitudeDamage = 1,
	StackMax = 1,
	Destructible = false,
	Icon = "EmpyrealSword.png",
	GUINode = "EmpyrealSwordNode",
})

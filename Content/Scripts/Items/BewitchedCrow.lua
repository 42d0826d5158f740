-- The hero's crow form, caged, which the story gives in chapters 3 and 4 and the sphinx's tithe asks
-- for. A story item (tier 0, never drawn, never destroyed), kept among the misc items rather than the
-- valuables so that no better valuable can push it out of a full purse.
BewitchedCrow = Item:New({
	Description = "BewitchedCrow_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "BewitchedCrow.png",
	GUINode = "BewitchedCrowNode",
})

-- A truffle that glows faintly in the dark, wanted by the cook of the troll's stew (a scripted
-- event).
BewitchedTruffle = Item:New({
	Description = "BewitchedTruffle_DESC",
	Type = "misc",
	Tier = 2,
	Price = 40,
	StackMax = 3,
	Icon = "BewitchedTruffle.png",
	GUINode = "BewitchedTruffleNode",
})

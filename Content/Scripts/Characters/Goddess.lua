-- The Lady of the Welkin, the storm spirit the Lowlands worship as their goddess.
Goddess = Character:New({
	CharacterName = "Goddess",
	Node = "GoddessNode",
})

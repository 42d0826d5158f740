-- A wraith of the high Wastes, the second night's.
Wraith2 = Character:New({
	CharacterName = "Wraith2",
	Node = "Wraith2Node",
})

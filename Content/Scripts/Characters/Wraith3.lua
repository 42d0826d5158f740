-- The eldest wraith of the high Wastes, the third night's.
Wraith3 = Character:New({
	CharacterName = "Wraith3",
	Node = "Wraith3Node",
})

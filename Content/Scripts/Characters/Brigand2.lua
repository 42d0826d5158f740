-- The quiet one of the two brigands on the sanctuary road.
Brigand2 = Character:New({
	CharacterName = "Brigand2",
	Node = "Brigand2Node",
})

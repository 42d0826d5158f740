-- The talkative one of the two brigands on the sanctuary road.
Brigand1 = Character:New({
	CharacterName = "Brigand1",
	Node = "Brigand1Node",
})

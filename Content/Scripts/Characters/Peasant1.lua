-- The oldest farmer of Hazelhedge.
Peasant1 = Character:New({
	CharacterName = "Peasant1",
	Node = "Peasant1Node",
})

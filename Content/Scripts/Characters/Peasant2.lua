-- A goodwife of the hill villages, at Hazelhedge and on the hilltop.
Peasant2 = Character:New({
	CharacterName = "Peasant2",
	Node = "Peasant2Node",
})

-- The captain of the river pirates of the Merrow.
Pirate1 = Character:New({
	CharacterName = "Pirate1",
	Node = "Pirate1Node",
})

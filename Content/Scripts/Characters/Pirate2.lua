-- The young pirate with quick hands, who sells what he steals.
Pirate2 = Character:New({
	CharacterName = "Pirate2",
	Node = "Pirate2Node",
})

-- Marbanc, scavenger and conjurer, who builds the memory device.
Marbanc = Character:New({
	CharacterName = "Marbanc",
	Node = "MarbancNode",
})

-- Estie standing on the left, beside the hero.
EstieInverted = Character:New({
	CharacterName = "Estie",
	Node = "EstieInvertedNode",
})

-- The old farmer of Hazelhedge standing on the left.
Peasant1Inverted = Character:New({
	CharacterName = "Peasant1",
	Node = "Peasant1InvertedNode",
})

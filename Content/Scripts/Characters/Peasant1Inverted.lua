-- Placeholder: the real content of this script arrives with the content issues.
Peasant1Inverted = Character:New({
	Node = "Peasant1InvertedNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
EstieInverted = Character:New({
	Node = "EstieInvertedNode",
})

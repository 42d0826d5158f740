-- Placeholder: the real content of this script arrives with the content issues.
VrasugaInverted = Character:New({
	Node = "VrasugaInvertedNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
MarbancInverted = Character:New({
	Node = "MarbancInvertedNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
TyrfoltInverted = Character:New({
	Node = "TyrfoltInvertedNode",
})

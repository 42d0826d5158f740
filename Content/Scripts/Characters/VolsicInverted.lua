-- Placeholder: the real content of this script arrives with the content issues.
VolsicInverted = Character:New({
	Node = "VolsicInvertedNode",
})

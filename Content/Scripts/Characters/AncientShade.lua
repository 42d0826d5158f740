-- Placeholder: the real content of this script arrives with the content issues.
AncientShade = Character:New({
	Node = "AncientShadeNode",
})

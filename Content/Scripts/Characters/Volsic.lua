-- Placeholder: the real content of this script arrives with the content issues.
Volsic = Character:New({
	Node = "VolsicNode",
})

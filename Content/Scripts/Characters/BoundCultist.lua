-- Placeholder: the real content of this script arrives with the content issues.
BoundCultist = Character:New({
	Node = "BoundCultistNode",
})

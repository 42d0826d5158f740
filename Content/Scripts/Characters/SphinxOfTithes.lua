-- Placeholder: the real content of this script arrives with the content issues.
SphinxOfTithes = Character:New({
	Node = "SphinxOfTithesNode",
})

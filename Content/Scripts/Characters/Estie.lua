-- Placeholder: the real content of this script arrives with the content issues.
Estie = Character:New({
	Node = "EstieNode",
})

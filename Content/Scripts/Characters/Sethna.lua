-- Placeholder: the real content of this script arrives with the content issues.
Sethna = Character:New({
	Node = "SethnaNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
Bascaru = Character:New({
	Node = "BascaruNode",
})

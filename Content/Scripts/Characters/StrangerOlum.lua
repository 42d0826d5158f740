-- Placeholder: the real content of this script arrives with the content issues.
StrangerOlum = Character:New({
	Node = "StrangerOlumNode",
})

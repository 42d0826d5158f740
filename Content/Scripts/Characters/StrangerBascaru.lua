-- Placeholder: the real content of this script arrives with the content issues.
StrangerBascaru = Character:New({
	Node = "StrangerBascaruNode",
})

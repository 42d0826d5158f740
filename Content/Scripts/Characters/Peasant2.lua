-- Placeholder: the real content of this script arrives with the content issues.
Peasant2 = Character:New({
	Node = "Peasant2Node",
})

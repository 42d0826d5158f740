-- Placeholder: the real content of this script arrives with the content issues.
Brigand2 = Character:New({
	Node = "Brigand2Node",
})

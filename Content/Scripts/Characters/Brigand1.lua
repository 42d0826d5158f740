-- Placeholder: the real content of this script arrives with the content issues.
Brigand1 = Character:New({
	Node = "Brigand1Node",
})

-- Placeholder: the real content of this script arrives with the content issues.
Pirate2 = Character:New({
	Node = "Pirate2Node",
})

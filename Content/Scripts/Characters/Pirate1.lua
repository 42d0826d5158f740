-- Placeholder: the real content of this script arrives with the content issues.
Pirate1 = Character:New({
	Node = "Pirate1Node",
})

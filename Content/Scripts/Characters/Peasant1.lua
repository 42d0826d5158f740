-- Placeholder: the real content of this script arrives with the content issues.
Peasant1 = Character:New({
	Node = "Peasant1Node",
})

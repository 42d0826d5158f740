-- Placeholder: the real content of this script arrives with the content issues.
Peasant3 = Character:New({
	Node = "Peasant3Node",
})

-- Placeholder: the real content of this script arrives with the content issues.
Wraith2 = Character:New({
	Node = "Wraith2Node",
})

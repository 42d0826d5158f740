-- Placeholder: the real content of this script arrives with the content issues.
Wraith1 = Character:New({
	Node = "Wraith1Node",
})

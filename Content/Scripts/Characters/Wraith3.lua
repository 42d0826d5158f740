-- Placeholder: the real content of this script arrives with the content issues.
Wraith3 = Character:New({
	Node = "Wraith3Node",
})

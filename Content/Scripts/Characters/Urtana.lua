-- Placeholder: the real content of this script arrives with the content issues.
Urtana = Character:New({
	Node = "UrtanaNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
Shepherd = Character:New({
	Node = "ShepherdNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
Olum = Character:New({
	Node = "OlumNode",
})

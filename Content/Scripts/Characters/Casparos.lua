-- Placeholder: the real content of this script arrives with the content issues.
Casparos = Character:New({
	Node = "CasparosNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
Masha = Character:New({
	Node = "MashaNode",
})

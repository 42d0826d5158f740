-- Placeholder: the real content of this script arrives with the content issues.
Innkeep = Character:New({
	Node = "InnkeepNode",
})

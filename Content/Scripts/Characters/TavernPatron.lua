-- Placeholder: the real content of this script arrives with the content issues.
TavernPatron = Character:New({
	Node = "TavernPatronNode",
})

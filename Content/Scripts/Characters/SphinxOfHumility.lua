-- Placeholder: the real content of this script arrives with the content issues.
SphinxOfHumility = Character:New({
	Node = "SphinxOfHumilityNode",
})

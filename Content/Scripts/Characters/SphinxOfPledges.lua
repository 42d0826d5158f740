-- Placeholder: the real content of this script arrives with the content issues.
SphinxOfPledges = Character:New({
	Node = "SphinxOfPledgesNode",
})

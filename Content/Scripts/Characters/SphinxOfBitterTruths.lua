-- Placeholder: the real content of this script arrives with the content issues.
SphinxOfBitterTruths = Character:New({
	Node = "SphinxOfBitterTruthsNode",
})

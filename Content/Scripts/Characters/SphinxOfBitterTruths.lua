-- The sphinx whose answers are true and hurt.
SphinxOfBitterTruths = Character:New({
	CharacterName = "SphinxOfBitterTruths",
	Node = "SphinxOfBitterTruthsNode",
})

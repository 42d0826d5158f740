-- The sphinx of the hall of vows, who trades answers for pledges.
SphinxOfPledges = Character:New({
	CharacterName = "SphinxOfPledges",
	Node = "SphinxOfPledgesNode",
})

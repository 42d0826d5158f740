-- The sphinx who keeps the Vault of Tithes and counts everything.
SphinxOfTithes = Character:New({
	CharacterName = "SphinxOfTithes",
	Node = "SphinxOfTithesNode",
})

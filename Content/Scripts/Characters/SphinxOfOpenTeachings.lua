-- The sphinx of the buried conservatory, who lectures and loves to be asked.
SphinxOfOpenTeachings = Character:New({
	CharacterName = "SphinxOfOpenTeachings",
	Node = "SphinxOfOpenTeachingsNode",
})

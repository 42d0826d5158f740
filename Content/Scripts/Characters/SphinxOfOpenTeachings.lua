-- Placeholder: the real content of this script arrives with the content issues.
SphinxOfOpenTeachings = Character:New({
	Node = "SphinxOfOpenTeachingsNode",
})

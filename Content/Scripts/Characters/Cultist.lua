-- Placeholder: the real content of this script arrives with the content issues.
Cultist = Character:New({
	Node = "CultistNode",
})

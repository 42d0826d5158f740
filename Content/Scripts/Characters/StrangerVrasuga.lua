-- Placeholder: the real content of this script arrives with the content issues.
StrangerVrasuga = Character:New({
	Node = "StrangerVrasugaNode",
})

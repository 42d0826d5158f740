-- Placeholder: the real content of this script arrives with the content issues.
Vrasuga = Character:New({
	Node = "VrasugaNode",
})

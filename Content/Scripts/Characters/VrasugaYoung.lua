-- Placeholder: the real content of this script arrives with the content issues.
VrasugaYoung = Character:New({
	Node = "VrasugaYoungNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
Goddess = Character:New({
	Node = "GoddessNode",
})

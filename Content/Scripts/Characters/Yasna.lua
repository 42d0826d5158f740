-- Placeholder: the real content of this script arrives with the content issues.
Yasna = Character:New({
	Node = "YasnaNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
BanditLookout = Character:New({
	Node = "BanditLookoutNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
BanditLeader = Character:New({
	Node = "BanditLeaderNode",
})

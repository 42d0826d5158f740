-- The chief of the brigands' stronghold, a deserter of the Lady's guard.
BanditLeader = Character:New({
	CharacterName = "BanditLeader",
	Node = "BanditLeaderNode",
})

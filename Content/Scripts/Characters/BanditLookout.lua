-- The jumpy lookout at the gate of the brigands' stronghold.
BanditLookout = Character:New({
	CharacterName = "BanditLookout",
	Node = "BanditLookoutNode",
})

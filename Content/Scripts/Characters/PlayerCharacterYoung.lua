-- Placeholder: the real content of this script arrives with the content issues.
PlayerCharacterYoung = Character:New({
	Node = "PlayerCharacterYoungNode",
})

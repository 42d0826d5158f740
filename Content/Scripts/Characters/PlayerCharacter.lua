-- Placeholder: the real content of this script arrives with the content issues.
PlayerCharacter = Character:New({
	Node = "PlayerCharacterNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
PlayerCharacterInverted = Character:New({
	Node = "PlayerCharacterInvertedNode",
})

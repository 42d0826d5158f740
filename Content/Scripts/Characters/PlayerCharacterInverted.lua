-- The hero standing on the right.
PlayerCharacterInverted = Character:New({
	CharacterName = "Player",
	Node = "PlayerCharacterInvertedNode",
})

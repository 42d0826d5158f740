-- The hero in the crow shape the witch Urtana gives them.
PlayerCharacterCrow = Character:New({
	CharacterName = "PlayerCharacterCrow",
	Node = "PlayerCharacterCrowNode",
})

-- The hero at fifteen, lost in the Wastes (the tutorial).
PlayerCharacterYoung = Character:New({
	CharacterName = "Player",
	Node = "PlayerTutorialNode",
})

-- The hero, grown, from chapter 1 on.
PlayerCharacter = Character:New({
	CharacterName = "Player",
	Node = "PlayerNode",
})

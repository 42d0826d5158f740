-- Placeholder: the real content of this script arrives with the content issues.
PlayerCharacterCrow = Character:New({
	Node = "PlayerCharacterCrowNode",
})

-- Urtana, the witch of the hills.
Urtana = Character:New({
	CharacterName = "Urtana",
	Node = "UrtanaNode",
})

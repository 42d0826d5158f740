-- Yasna, elder of the mountain village of Lorn.
Yasna = Character:New({
	CharacterName = "Yasna",
	Node = "YasnaNode",
})

-- Mother Masha, abbess of the sanctuary of the Sisters of the Welkin.
Masha = Character:New({
	CharacterName = "Masha",
	Node = "MashaNode",
})

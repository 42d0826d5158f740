-- One of the fey huntsmen, met before the first of their fights.
FeyHuntsmanCharacter = Character:New({
	CharacterName = "FeyHuntsmanCharacter",
	Node = "FeyHuntsmanCharacterNode",
})

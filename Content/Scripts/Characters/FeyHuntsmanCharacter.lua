-- Placeholder: the real content of this script arrives with the content issues.
FeyHuntsmanCharacter = Character:New({
	Node = "FeyHuntsmanCharacterNode",
})

-- A young cultist of the Grey Cabal, taken prisoner in the cabal's hideaway.
BoundCultist = Character:New({
	CharacterName = "BoundCultist",
	Node = "BoundCultistNode",
})

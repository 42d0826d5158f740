-- Marbanc standing on the left.
MarbancInverted = Character:New({
	CharacterName = "Marbanc",
	Node = "MarbancInvertedNode",
})

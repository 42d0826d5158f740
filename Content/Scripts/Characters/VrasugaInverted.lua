-- Vrasuga standing on the left.
VrasugaInverted = Character:New({
	CharacterName = "Vrasuga",
	Node = "VrasugaInvertedNode",
})

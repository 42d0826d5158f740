-- Vrasuga as Volsic's young pupil, in his memories.
VrasugaYoung = Character:New({
	CharacterName = "VrasugaYoung",
	Node = "VrasugaYoungNode",
})

-- Vrasuga, warlord of Talonpoint, Volsic's pupil of long ago.
Vrasuga = Character:New({
	CharacterName = "Vrasuga",
	Node = "VrasugaNode",
})

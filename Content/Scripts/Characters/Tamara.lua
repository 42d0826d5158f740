-- Tamara, Vrasuga's lieutenant at Talonpoint.
Tamara = Character:New({
	CharacterName = "Tamara",
	Node = "TamaraNode",
})

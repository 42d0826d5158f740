-- Casparos in the flesh: the Lady's buried high priest, freed from the Blighted Sepulcher.
Casparos = Character:New({
	CharacterName = "Casparos",
	Node = "CasparosNode",
})

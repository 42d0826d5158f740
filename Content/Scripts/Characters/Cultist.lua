-- A fanatic of the Grey Cabal, Casparos's followers.
Cultist = Character:New({
	CharacterName = "Cultist",
	Node = "CultistNode",
})

-- Roth, keeper of the Inn beyond the pass, once one of Vrasuga's Talons.
Innkeep = Character:New({
	CharacterName = "Innkeep",
	Node = "InnkeeperNode",
})

-- The loud drinker who starts the brawl at the Inn.
TavernPatron = Character:New({
	CharacterName = "TavernPatron",
	Node = "TavernPatronNode",
})

-- The sphinx of the austere reliquary, who answers those who kneel.
SphinxOfHumility = Character:New({
	CharacterName = "SphinxOfHumility",
	Node = "SphinxOfHumilityNode",
})

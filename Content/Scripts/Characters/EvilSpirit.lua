-- A wicked spirit that Casparos sends against the hero.
EvilSpirit = Character:New({
	CharacterName = "EvilSpirit",
	Node = "EvilSpiritNode",
})

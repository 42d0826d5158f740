-- Estie of Hazelhedge, who hires the hero in chapter 1 and is lost and found again.
Estie = Character:New({
	CharacterName = "Estie",
	Node = "EstieNode",
})

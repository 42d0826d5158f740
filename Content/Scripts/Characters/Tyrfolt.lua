-- Tyrfolt, the fen gravedigger who finds the hero in chapter 2 and walks with them to chapter 5.
Tyrfolt = Character:New({
	CharacterName = "Tyrfolt",
	Node = "TyrfoltNode",
})

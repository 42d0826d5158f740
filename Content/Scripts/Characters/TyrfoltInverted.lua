-- Tyrfolt standing on the left, beside the hero.
TyrfoltInverted = Character:New({
	CharacterName = "Tyrfolt",
	Node = "TyrfoltInvertedNode",
})

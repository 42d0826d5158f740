-- Volsic standing on the left, facing his pupil.
VolsicInverted = Character:New({
	CharacterName = "Volsic",
	Node = "VolsicInvertedNode",
})

-- The older acolyte who keeps the sanctuary's inner door and cuts the hero's hair.
Acolyte2 = Character:New({
	CharacterName = "Acolyte2",
	Node = "Acolyte2Node",
})

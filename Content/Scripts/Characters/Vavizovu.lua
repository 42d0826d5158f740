-- Vavizovu, the old healer of the Wastes who finds the young hero and dies in the Ancient Lair.
Vavizovu = Character:New({
	CharacterName = "Vavizovu",
	Node = "VavizovuNode",
})

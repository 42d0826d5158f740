-- Casparos unseen: his voice from the stone of the sepulcher and in the hero's head.
VoiceOfCasparos = Character:New({
	CharacterName = "VoiceOfCasparos",
	Node = "VoiceOfCasparosNode",
})

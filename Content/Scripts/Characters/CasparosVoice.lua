-- Casparos unseen once he is free and named: his voice through a spirit he sends, under his own name.
CasparosVoice = Character:New({
	CharacterName = "Casparos",
	Node = "VoiceOfCasparosNode",
})

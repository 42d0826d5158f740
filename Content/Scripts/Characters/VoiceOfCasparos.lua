-- Placeholder: the real content of this script arrives with the content issues.
VoiceOfCasparos = Character:New({
	Node = "VoiceOfCasparosNode",
})

-- Placeholder: the real content of this script arrives with the content issues.
DisembodiedVoice = Character:New({
	Node = "DisembodiedVoiceNode",
})

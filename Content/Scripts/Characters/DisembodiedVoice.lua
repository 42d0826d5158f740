-- Someone unseen, speaking in a dream or in the dark.
DisembodiedVoice = Character:New({
	CharacterName = "DisembodiedVoice",
	Node = "DisembodiedVoiceNode",
})

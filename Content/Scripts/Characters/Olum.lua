-- Olum, a quiet buyer of old writings and the last scribe of the Wardens.
Olum = Character:New({
	CharacterName = "Olum",
	Node = "OlumNode",
})

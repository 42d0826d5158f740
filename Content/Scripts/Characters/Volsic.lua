-- Volsic, the last Warden of the Eye, the immortal warrior, in his memories.
Volsic = Character:New({
	CharacterName = "Volsic",
	Node = "VolsicNode",
})

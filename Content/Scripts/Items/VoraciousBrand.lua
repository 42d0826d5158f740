-- Placeholder: the real content of this script arrives with the content issues.
VoraciousBrand = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
})

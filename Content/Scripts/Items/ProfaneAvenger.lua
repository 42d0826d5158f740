-- Placeholder: the real content of this script arrives with the content issues.
ProfaneAvenger = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 4,
})

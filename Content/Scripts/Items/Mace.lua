-- Placeholder: the real content of this script arrives with the content issues.
Mace = Item:New({
	Type = "weapon",
	Subtype = "mace",
	Tier = 1,
})

-- Placeholder: the real content of this script arrives with the content issues.
RedMorningstar = Item:New({
	Type = "weapon",
	Subtype = "mace",
	Tier = 3,
})

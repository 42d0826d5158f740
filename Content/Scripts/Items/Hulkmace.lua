-- Placeholder: the real content of this script arrives with the content issues.
Hulkmace = Item:New({
	Type = "weapon",
	Subtype = "mace",
	Tier = 3,
})

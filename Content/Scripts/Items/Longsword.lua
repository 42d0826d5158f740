-- Placeholder: the real content of this script arrives with the content issues.
Longsword = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 1,
})

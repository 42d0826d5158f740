-- Placeholder: the real content of this script arrives with the content issues.
HermitsCane = Item:New({
	Type = "weapon",
	Subtype = "staff",
	Tier = 1,
})

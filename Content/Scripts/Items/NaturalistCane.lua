-- Placeholder: the real content of this script arrives with the content issues.
NaturalistCane = Item:New({
	Type = "weapon",
	Subtype = "staff",
	Tier = 3,
})

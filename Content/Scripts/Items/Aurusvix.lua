-- Placeholder: the real content of this script arrives with the content issues.
Aurusvix = Item:New({
	Type = "weapon",
	Subtype = "staff",
	Tier = 4,
})

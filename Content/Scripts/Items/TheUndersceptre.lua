-- Placeholder: the real content of this script arrives with the content issues.
TheUndersceptre = Item:New({
	Type = "weapon",
	Subtype = "staff",
	Tier = 4,
})

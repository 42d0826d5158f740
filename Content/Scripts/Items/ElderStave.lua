-- Placeholder: the real content of this script arrives with the content issues.
ElderStave = Item:New({
	Type = "weapon",
	Subtype = "staff",
	Tier = 3,
})

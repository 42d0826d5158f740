-- Placeholder: the real content of this script arrives with the content issues.
PariahRobe = Item:New({
	Type = "garb",
	Subtype = "robe",
	Tier = 3,
})

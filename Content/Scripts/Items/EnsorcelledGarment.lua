-- Placeholder: the real content of this script arrives with the content issues.
EnsorcelledGarment = Item:New({
	Type = "garb",
	Subtype = "robe",
	Tier = 2,
})

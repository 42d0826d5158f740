-- Placeholder: the real content of this script arrives with the content issues.
SeersShawl = Item:New({
	Type = "garb",
	Subtype = "robe",
	Tier = 3,
})

-- Placeholder: the real content of this script arrives with the content issues.
Vambraces = Item:New({
	Type = "garb",
	Subtype = "jacket",
	Tier = 1,
})

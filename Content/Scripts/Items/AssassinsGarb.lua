-- Placeholder: the real content of this script arrives with the content issues.
AssassinsGarb = Item:New({
	Type = "garb",
	Subtype = "jacket",
	Tier = 3,
})

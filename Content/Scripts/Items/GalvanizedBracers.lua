-- Placeholder: the real content of this script arrives with the content issues.
GalvanizedBracers = Item:New({
	Type = "garb",
	Subtype = "jacket",
	Tier = 2,
})

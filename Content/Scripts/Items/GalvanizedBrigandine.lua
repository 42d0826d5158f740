-- Placeholder: the real content of this script arrives with the content issues.
GalvanizedBrigandine = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
})

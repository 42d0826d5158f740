-- Placeholder: the real content of this script arrives with the content issues.
OldBrigandine = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 1,
})

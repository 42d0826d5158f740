-- Placeholder: the real content of this script arrives with the content issues.
TemperedHauberk = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
})

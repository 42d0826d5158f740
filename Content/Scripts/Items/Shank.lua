-- Placeholder: the real content of this script arrives with the content issues.
Shank = Item:New({
	Type = "weapon",
	Subtype = "dagger",
	Tier = 1,
})

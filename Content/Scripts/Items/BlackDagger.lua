-- Placeholder: the real content of this script arrives with the content issues.
BlackDagger = Item:New({
	Type = "weapon",
	Subtype = "dagger",
	Tier = 2,
})

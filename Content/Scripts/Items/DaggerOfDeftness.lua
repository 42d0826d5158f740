-- Placeholder: the real content of this script arrives with the content issues.
DaggerOfDeftness = Item:New({
	Type = "weapon",
	Subtype = "dagger",
	Tier = 3,
})

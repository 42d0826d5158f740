-- Placeholder: the real content of this script arrives with the content issues.
TheTimeTestedFoil = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
})

-- Placeholder: the real content of this script arrives with the content issues.
Brigandine = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 1,
})

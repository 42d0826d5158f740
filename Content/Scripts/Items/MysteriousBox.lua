-- Placeholder: the real content of this script arrives with the content issues.
MysteriousBox = Item:New({
	Type = "misc",
	Subtype = "openable",
	Tier = 3,
})

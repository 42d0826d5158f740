-- Placeholder: the real content of this script arrives with the content issues.
DuelistMesh = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 2,
})

-- Placeholder: the real content of this script arrives with the content issues.
FenixFeatherCloak = Item:New({
	Type = "garb",
	Subtype = "robe",
	Tier = 4,
})

-- Placeholder: the real content of this script arrives with the content issues.
ColossusScale = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 4,
})

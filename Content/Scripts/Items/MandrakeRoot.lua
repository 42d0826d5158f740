-- Placeholder: the real content of this script arrives with the content issues.
MandrakeRoot = Item:New({
	Type = "misc",
	Tier = 2,
})

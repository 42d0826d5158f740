-- Placeholder: the real content of this script arrives with the content issues.
GreaterArcaneKey = Item:New({
	Type = "misc",
	Tier = 4,
})

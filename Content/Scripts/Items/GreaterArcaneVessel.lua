-- Placeholder: the real content of this script arrives with the content issues.
GreaterArcaneVessel = Item:New({
	Type = "misc",
	Subtype = "openable",
	Tier = 4,
})
